#include "engine/render/GlSpritePass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"

namespace engine::render {
namespace {

constexpr int kFloatsPerVertex = 9;
constexpr float kFlareFadePerSecond = 8.0f;  ///< a flare comes and goes in an eighth of a second

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
uniform vec4 _QOffset;
uniform float _Dist;
out vec2 vCorner;
out vec4 vColor;
out float vDistance;
void main() {
    vec3 p = aPosition;
    if (_Dist > 0.0) {
        float k = p.z / _Dist;
        p += _QOffset.xyz * (k * k);
    }
    vCorner = aCorner;
    vColor = aColor;
    vDistance = length(p);
    gl_Position = uProjection * vec4(p, 1.0);
}
)";

// Colours leave premultiplied by alpha, so one blend setting serves smoke (over) and
// sparks (added); added sprites fade into fog by fogging towards black.
constexpr const char* kFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vDistance;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    float r = 1.0 - dot(vCorner, vCorner);
    if (r <= 0.0)
        discard;
    float a = vColor.a * r * r;
    float fog = 0.0;
    if (uFogRange.y > uFogRange.x)
        fog = clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    fragColor = vec4(mix(vColor.rgb, uFogColor, fog) * a, a);
}
)";

}  // namespace

GlSpritePass::~GlSpritePass() {
    for (const FlareProbe& probe : probes_) glDeleteQueries(1, &probe.query);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

bool GlSpritePass::Init() {
    if (!program_.Build("sprite", kVertex, kFragment)) return false;
    projection_ = program_.Uniform("uProjection");
    qOffset_ = program_.Uniform("_QOffset");
    dist_ = program_.Uniform("_Dist");
    fogColor_ = program_.Uniform("uFogColor");
    fogRange_ = program_.Uniform("uFogRange");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
    return true;
}

void GlSpritePass::AddSprite(glm::vec3 center, glm::vec2 halfSize, glm::vec4 color) {
    constexpr float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& c : corners) {
        vertices_.insert(vertices_.end(),
                         {center.x + c[0] * halfSize.x, center.y + c[1] * halfSize.y, center.z,
                          c[0], c[1], color.r, color.g, color.b, color.a});
    }
}

void GlSpritePass::Flush(const glm::mat4& projection, const Bend& bend, glm::vec3 fogColor,
                         glm::vec2 fogRange) {
    const size_t sprites = vertices_.size() / (4 * kFloatsPerVertex);
    if (sprites == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    if (sprites > spriteCapacity_) {
        spriteCapacity_ = std::max(sprites, spriteCapacity_ * 2);
        std::vector<std::uint32_t> indices;
        indices.reserve(spriteCapacity_ * 6);
        for (std::uint32_t s = 0; s < spriteCapacity_; ++s) {
            const std::uint32_t b = s * 4;
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBufferData(
            GL_ARRAY_BUFFER,
            static_cast<GLsizeiptr>(spriteCapacity_ * 4 * kFloatsPerVertex * sizeof(float)),
            nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                    vertices_.data());
    glUseProgram(program_.id());
    glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform4fv(qOffset_, 1, glm::value_ptr(bend.qOffset));
    glUniform1f(dist_, bend.dist);
    glUniform3fv(fogColor_, 1, glm::value_ptr(fogColor));
    glUniform2fv(fogRange_, 1, glm::value_ptr(fogRange));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sprites * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    vertices_.clear();
}

void GlSpritePass::DrawParticles(const FramePlan& plan, const ViewPlan& view) {
    if (plan.particleSystems.empty()) return;
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    const glm::vec2 fogRange(plan.atmosphere.fogStart, plan.atmosphere.fogEnd);
    for (const ParticleSystem* system : plan.particleSystems) {
        for (const Particle& p : system->particles()) {
            const glm::vec3 center = glm::vec3(view.view * glm::vec4(p.position, 1.0f));
            const float half = system->SizeOf(p) * 0.5f;
            AddSprite(center, glm::vec2(half), system->ColorOf(p));
        }
        const bool additive = system->blend == ParticleBlend::Additive;
        if (additive)
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        Flush(view.projection, plan.bend, additive ? glm::vec3(0.0f) : plan.atmosphere.fogColor,
              fogRange);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

GlSpritePass::FlareProbe& GlSpritePass::ProbeOf(const LensFlare* flare) {
    for (FlareProbe& probe : probes_) {
        if (probe.flare == flare) return probe;
    }
    FlareProbe probe{flare, 0, false, 0.0f, 0.0f, false};
    glGenQueries(1, &probe.query);
    return probes_.emplace_back(probe);
}

void GlSpritePass::ProbeFlares(const FramePlan& plan, const ViewPlan& view) {
    for (FlareProbe& probe : probes_) probe.seen = false;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    const float fade = Time::unscaledDeltaTime() * kFlareFadePerSecond;
    for (const LensFlare* flare : plan.lensFlares) {
        FlareProbe& probe = ProbeOf(flare);
        probe.seen = true;
        if (probe.pending) {
            GLuint available = 0;
            glGetQueryObjectuiv(probe.query, GL_QUERY_RESULT_AVAILABLE, &available);
            if (available) {
                GLuint passed = 0;
                glGetQueryObjectuiv(probe.query, GL_QUERY_RESULT, &passed);
                probe.target = passed ? 1.0f : 0.0f;
                probe.pending = false;
            }
        }
        probe.visibility = math::MoveTowards(probe.visibility, probe.target, fade);
        if (probe.pending) continue;
        const glm::vec3 center = glm::vec3(view.view * glm::vec4(flare->transform().position(), 1));
        if (center.z <= view.camera->nearClipPlane) {
            probe.target = 0.0f;
            continue;
        }
        // Three pixels across at any distance and window size.
        const float pixel =
            2.0f * center.z / (std::abs(view.projection[1][1]) * static_cast<float>(view.size.y));
        AddSprite(center, glm::vec2(1.5f * pixel), glm::vec4(1.0f));
        glBeginQuery(GL_ANY_SAMPLES_PASSED, probe.query);
        Flush(view.projection, plan.bend, glm::vec3(0.0f), glm::vec2(0.0f));
        glEndQuery(GL_ANY_SAMPLES_PASSED);
        probe.pending = true;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    for (const FlareProbe& probe : probes_) {
        if (!probe.seen) glDeleteQueries(1, &probe.query);
    }
    std::erase_if(probes_, [](const FlareProbe& probe) { return !probe.seen; });
}

void GlSpritePass::DrawFlares(const FramePlan& plan, const ViewPlan& view) {
    const float aspect = static_cast<float>(view.size.x) / static_cast<float>(view.size.y);
    for (const LensFlare* flare : plan.lensFlares) {
        const glm::vec3 viewPos =
            plan.bend.Apply(glm::vec3(view.view * glm::vec4(flare->transform().position(), 1.0f)));
        if (viewPos.z <= view.camera->nearClipPlane) continue;
        const glm::vec4 clip = view.projection * glm::vec4(viewPos, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const float edge =
            1.0f - glm::smoothstep(0.8f, 1.15f, std::max(std::abs(ndc.x), std::abs(ndc.y)));
        const float near = 1.0f - glm::clamp(viewPos.z / flare->fadeDistance, 0.0f, 1.0f);
        const float strength = edge * near * flare->brightness * ProbeOf(flare).visibility;
        if (strength <= 0.0f) continue;
        const float half = flare->size * flare->brightness;
        AddSprite(glm::vec3(ndc, 0.0f), glm::vec2(half / aspect, half),
                  glm::vec4(flare->color, strength));
    }
    if (vertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    Flush(glm::mat4(1.0f), Bend{}, glm::vec3(0.0f), glm::vec2(0.0f));
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::render
