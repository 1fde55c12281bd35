#include "engine/render/GlWorldPass.h"

#include <cstring>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/GlMesh.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RoadBendGlsl.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine::render {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 viewPos = vec4(RoadBend((uView * world).xyz), 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vDistance = length(viewPos.xyz);
    gl_Position = uProjection * viewPos;
}
)";

constexpr const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vDistance;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightPosition[4];
uniform vec3 uLightColor[4];
uniform vec3 uLightDirection[4];
uniform vec3 uLightShape[4];  // range, cos outer, cos inner
uniform int uProjectorCount;
uniform mat4 uProjectorMatrix[2];
uniform vec4 uProjectorShape[2];  // tan half x, tan half y, near, far
uniform vec3 uProjectorColor[2];
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform float uShadowOn;
out vec4 fragColor;
// How much of the sun reaches this point: four filtered taps of the shadow map, fading to
// full sun towards the map's edge so its end is no line across the road.
float SunVisible(vec3 n) {
    if (uShadowOn < 0.5)
        return 1.0;
    // Looked up a texel out along the normal, so a face does not shadow itself.
    vec4 p = uWorldToShadow * vec4(vWorld + n * 0.15, 1.0);
    vec3 s = p.xyz * 0.5 + 0.5;
    if (any(lessThan(s, vec3(0.0))) || any(greaterThan(s, vec3(1.0))))
        return 1.0;
    float lit = textureOffset(uShadowMap, s, ivec2(-1, -1)) +
                textureOffset(uShadowMap, s, ivec2(1, -1)) +
                textureOffset(uShadowMap, s, ivec2(-1, 1)) +
                textureOffset(uShadowMap, s, ivec2(1, 1));
    vec2 edge = abs(s.xy * 2.0 - 1.0);
    return mix(lit * 0.25, 1.0, smoothstep(0.8, 1.0, max(edge.x, edge.y)));
}
void main() {
    vec3 n = normalize(vNormal);
    vec4 base = vColor * _Color * texture(_MainTex, vUv);
    float facing = max(dot(n, uToSun), 0.0);
    vec3 light = uAmbient + uSunColor * facing * (facing > 0.0 ? SunVisible(n) : 1.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 d = uLightPosition[i] - vWorld;
        float dist = length(d);
        vec3 l = d / max(dist, 0.0001);
        float fall = clamp(1.0 - dist / uLightShape[i].x, 0.0, 1.0);
        fall *= fall;
        if (uLightShape[i].y > -1.5)
            fall *= smoothstep(uLightShape[i].y, uLightShape[i].z, dot(-l, uLightDirection[i]));
        light += uLightColor[i] * fall * max(dot(n, l), 0.0);
    }
    for (int i = 0; i < uProjectorCount; ++i) {
        vec4 p = uProjectorMatrix[i] * vec4(vWorld, 1.0);
        vec4 shape = uProjectorShape[i];
        if (p.z > shape.z && p.z < shape.w) {
            vec2 s = abs(p.xy / (p.z * shape.xy));
            float beam = (1.0 - smoothstep(0.55, 1.0, s.x)) * (1.0 - smoothstep(0.55, 1.0, s.y));
            float fade = 1.0 - p.z / shape.w;
            vec3 toLamp = normalize(-(transpose(mat3(uProjectorMatrix[i])) * p.xyz));
            light += uProjectorColor[i] * beam * fade * max(dot(n, toLamp), 0.0);
        }
    }
    vec3 color = base.rgb * light + _EmissionColor.rgb;
    float fog = 0.0;
    if (uFogRange.y > uFogRange.x)
        fog = clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

bool IsMaterialUniform(const char* name) {
    return std::strcmp(name, "_Color") == 0 || std::strcmp(name, "_EmissionColor") == 0 ||
           std::strcmp(name, "_MainTex") == 0;
}

}  // namespace

bool GlWorldPass::Init() {
    const std::string vertex = std::string(kRoadBendGlsl) + kVertex;
    if (!program_.Build("world", vertex.c_str(), kFragment)) return false;
    const GLuint id = program_.id();
    model_ = program_.Uniform("uModel");
    normalMatrix_ = program_.Uniform("uNormalMatrix");
    view_ = program_.Uniform("uView");
    projection_ = program_.Uniform("uProjection");
    color_ = program_.Uniform("_Color");
    emission_ = program_.Uniform("_EmissionColor");
    uvTransform_ = program_.Uniform("uUvTransform");
    FrameUniforms& u = frame_;
    u.toSun = program_.Uniform("uToSun");
    u.sunColor = program_.Uniform("uSunColor");
    u.ambient = program_.Uniform("uAmbient");
    u.lightCount = program_.Uniform("uLightCount");
    u.projectorCount = program_.Uniform("uProjectorCount");
    u.fogColor = program_.Uniform("uFogColor");
    u.fogRange = program_.Uniform("uFogRange");
    u.shadowOn = program_.Uniform("uShadowOn");
    u.worldToShadow = program_.Uniform("uWorldToShadow");
    auto element = [&](const char* array, size_t i) {
        return program_.Uniform((std::string(array) + "[" + std::to_string(i) + "]").c_str());
    };
    for (size_t i = 0; i < Lighting::kMaxLights; ++i) {
        u.lightPosition[i] = element("uLightPosition", i);
        u.lightColor[i] = element("uLightColor", i);
        u.lightDirection[i] = element("uLightDirection", i);
        u.lightShape[i] = element("uLightShape", i);
    }
    for (size_t i = 0; i < Lighting::kMaxProjectors; ++i) {
        u.projectorMatrix[i] = element("uProjectorMatrix", i);
        u.projectorShape[i] = element("uProjectorShape", i);
        u.projectorColor[i] = element("uProjectorColor", i);
    }

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        if (name[0] != '_' || IsMaterialUniform(name)) continue;
        if (type != GL_FLOAT && type != GL_FLOAT_VEC4) continue;
        globals_.push_back({name, glGetUniformLocation(id, name), type == GL_FLOAT, -1});
    }

    const std::uint32_t white = 0xffffffffu;
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glUseProgram(id);
    glUniform1i(program_.Uniform("_MainTex"), 0);
    glUniform1i(program_.Uniform("uShadowMap"), 1);
    return true;
}

GlWorldPass::~GlWorldPass() {
    glDeleteTextures(1, &whiteTexture_);
}

void GlWorldPass::BindGlobals() {
    const auto& table = Shader::globals();
    if (table.size() != globalsSeen_) {
        for (GlobalUniform& u : globals_) u.global = Shader::FindGlobal(u.name);
        globalsSeen_ = table.size();
    }
    for (const GlobalUniform& u : globals_) {
        const glm::vec4 value =
            u.global < 0 ? glm::vec4(0.0f) : table[static_cast<size_t>(u.global)].value;
        if (u.isFloat)
            glUniform1f(u.location, value.x);
        else
            glUniform4fv(u.location, 1, glm::value_ptr(value));
    }
}

void GlWorldPass::BeginFrame(const FramePlan& plan, unsigned shadowMap) {
    glUseProgram(program_.id());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glActiveTexture(GL_TEXTURE0);
    BindGlobals();
    const Lighting& l = plan.lighting;
    const FrameUniforms& u = frame_;
    glUniform3fv(u.toSun, 1, glm::value_ptr(l.toSun));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(l.sunColor));
    glUniform3fv(u.ambient, 1, glm::value_ptr(l.ambient));
    glUniform1i(u.lightCount, l.lightCount);
    for (size_t i = 0; i < static_cast<size_t>(l.lightCount); ++i) {
        const PointLightData& p = l.lights[i];
        const glm::vec3 shape(p.range, p.cosOuter, p.cosInner);
        glUniform3fv(u.lightPosition[i], 1, glm::value_ptr(p.position));
        glUniform3fv(u.lightColor[i], 1, glm::value_ptr(p.color));
        glUniform3fv(u.lightDirection[i], 1, glm::value_ptr(p.direction));
        glUniform3fv(u.lightShape[i], 1, glm::value_ptr(shape));
    }
    glUniform1i(u.projectorCount, l.projectorCount);
    for (size_t i = 0; i < static_cast<size_t>(l.projectorCount); ++i) {
        const ProjectorData& p = l.projectors[i];
        const glm::vec4 shape(p.tanHalf, p.nearClip, p.farClip);
        glUniformMatrix4fv(u.projectorMatrix[i], 1, GL_FALSE, glm::value_ptr(p.worldToProjector));
        glUniform4fv(u.projectorShape[i], 1, glm::value_ptr(shape));
        glUniform3fv(u.projectorColor[i], 1, glm::value_ptr(p.color));
    }
    const Atmosphere& a = plan.atmosphere;
    glUniform3fv(u.fogColor, 1, glm::value_ptr(a.fogColor));
    glUniform2f(u.fogRange, a.fogStart, a.fogEnd);
    glUniform1f(u.shadowOn, plan.shadow.enabled ? 1.0f : 0.0f);
    glUniformMatrix4fv(u.worldToShadow, 1, GL_FALSE, glm::value_ptr(plan.shadow.worldToShadow));
}

void GlWorldPass::Draw(const FramePlan& plan, const ViewPlan& view) {
    glUseProgram(program_.id());
    glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(view.view));
    glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(view.projection));
    glActiveTexture(GL_TEXTURE0);

    const std::uint32_t end = view.firstDraw + view.opaqueCount + view.transparentCount;
    const Material* boundMaterial = nullptr;
    for (std::uint32_t i = view.firstDraw; i < end; ++i) {
        const DrawItem& item = plan.draws[i];
        if (i == view.firstDraw + view.opaqueCount) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        if (item.material != boundMaterial) {
            boundMaterial = item.material;
            const Material& m = *item.material;
            glUniform4fv(color_, 1, glm::value_ptr(m.color()));
            glUniform4fv(emission_, 1, glm::value_ptr(m.GetColor("_EmissionColor")));
            glUniform4f(uvTransform_, m.mainTextureScale.x, m.mainTextureScale.y,
                        m.mainTextureOffset.x, m.mainTextureOffset.y);
            glBindTexture(GL_TEXTURE_2D,
                          m.mainTexture ? GlTexture::Of(*m.mainTexture).texture() : whiteTexture_);
        }
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        const SubMesh range = item.mesh->subMesh(item.subMesh);
        glBindVertexArray(GlMesh::Of(*item.mesh).vertexArray());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
    }
    if (view.transparentCount > 0) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
}

}  // namespace engine::render
