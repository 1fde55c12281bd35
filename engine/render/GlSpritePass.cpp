#include "engine/render/GlSpritePass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RoadBendGlsl.h"

namespace engine::render {
namespace {

constexpr float kFlareFadePerSecond = 8.0f;  ///< a flare comes and goes in an eighth of a second

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColor;
out float vDistance;
void main() {
    vec3 p = RoadBend(aPosition);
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
}

bool GlSpritePass::Init() {
    const std::string vertex = std::string(kRoadBendGlsl) + kVertex;
    if (!program_.Build("sprite", vertex.c_str(), kFragment)) return false;
    projection_ = program_.Uniform("uProjection");
    qOffset_ = program_.Uniform("_QOffset");
    dist_ = program_.Uniform("_Dist");
    fogColor_ = program_.Uniform("uFogColor");
    fogRange_ = program_.Uniform("uFogRange");
    sprites_.Init({3, 2, 4});  // position, corner, colour
    return true;
}

void GlSpritePass::AddSprite(glm::vec3 center, glm::vec2 halfSize, glm::vec4 color) {
    constexpr float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& c : corners) {
        sprites_.vertices().insert(sprites_.vertices().end(),
                                   {center.x + c[0] * halfSize.x, center.y + c[1] * halfSize.y,
                                    center.z, c[0], c[1], color.r, color.g, color.b, color.a});
    }
}

void GlSpritePass::Flush(const glm::mat4& projection, const Bend& bend, glm::vec3 fogColor,
                         glm::vec2 fogRange) {
    if (sprites_.empty()) return;
    sprites_.Upload();
    glUseProgram(program_.id());
    glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform4fv(qOffset_, 1, glm::value_ptr(bend.qOffset));
    glUniform1f(dist_, bend.dist);
    glUniform3fv(fogColor_, 1, glm::value_ptr(fogColor));
    glUniform2fv(fogRange_, 1, glm::value_ptr(fogRange));
    sprites_.DrawAndClear();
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
    if (sprites_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    Flush(glm::mat4(1.0f), Bend{}, glm::vec3(0.0f), glm::vec2(0.0f));
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::render
