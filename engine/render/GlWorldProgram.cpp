#include "engine/render/GlWorldProgram.h"

#include <cstring>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/GlTexture.h"
#include "engine/render/GlWorldShader.h"
#include "engine/render/Material.h"
#include "engine/render/RoadBendGlsl.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine::render {
namespace {

bool IsMaterialUniform(const char* name) {
    return std::strcmp(name, "_Color") == 0 || std::strcmp(name, "_EmissionColor") == 0 ||
           std::strcmp(name, "_MainTex") == 0;
}

}  // namespace

bool GlWorldProgram::Build(bool lamps, bool sunShadow, bool texture) {
    lamps_ = lamps;
    std::string defines;
    if (lamps) defines += "#define WORLD_LAMPS\n";
    if (sunShadow) defines += "#define WORLD_SUN_SHADOW\n";
    if (texture) defines += "#define WORLD_TEXTURE\n";
    const std::string vertex = defines + kRoadBendGlsl + kWorldVertex,
                      fragment = defines + kWorldFragment;
    if (!program_.Build("world", vertex.c_str(), fragment.c_str())) return false;
    model_ = program_.Uniform("uModel");
    normalMatrix_ = program_.Uniform("uNormalMatrix");
    view_ = program_.Uniform("uView");
    projection_ = program_.Uniform("uProjection");
    color_ = program_.Uniform("_Color");
    emission_ = program_.Uniform("_EmissionColor");
    uvTransform_ = program_.Uniform("uUvTransform");
    toSun_ = program_.Uniform("uToSun");
    sunColor_ = program_.Uniform("uSunColor");
    ambient_ = program_.Uniform("uAmbient");
    fogColor_ = program_.Uniform("uFogColor");
    fog_ = program_.Uniform("uFog");
    worldToShadow_ = program_.Uniform("uWorldToShadow");
    LampUniforms& u = lampUniforms_;
    u.lightCount = program_.Uniform("uLightCount");
    u.projectorCount = program_.Uniform("uProjectorCount");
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
    FindGlobals();
    glUseProgram(program_.id());
    glUniform1i(program_.Uniform("_MainTex"), 0);
    glUniform1i(program_.Uniform("uShadowMap"), 1);
    return true;
}

void GlWorldProgram::FindGlobals() {
    const GLuint id = program_.id();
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
}

void GlWorldProgram::BindGlobals() {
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

void GlWorldProgram::SetFrame(const FramePlan& plan) {
    glUseProgram(program_.id());
    BindGlobals();
    const Lighting& l = plan.lighting;
    glUniform3fv(toSun_, 1, glm::value_ptr(l.toSun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(l.sunColor));
    glUniform3fv(ambient_, 1, glm::value_ptr(l.ambient));
    const Atmosphere& a = plan.atmosphere;
    glUniform3fv(fogColor_, 1, glm::value_ptr(a.fogColor));
    // Fog as one multiply-add and a clamp per pixel: 0 at fogStart, 1 at fogEnd.
    const float span = a.fogEnd - a.fogStart;
    if (span > 0.0f)
        glUniform2f(fog_, 1.0f / span, -a.fogStart / span);
    else
        glUniform2f(fog_, 0.0f, 0.0f);
    glUniformMatrix4fv(worldToShadow_, 1, GL_FALSE, glm::value_ptr(plan.shadow.worldToShadow));
    boundMaterial_ = nullptr;
    boundLamps_ = kNothingBound;
}

void GlWorldProgram::SetView(const ViewPlan& view) {
    boundMaterial_ = nullptr;
    glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(view.view));
    glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(view.projection));
}

void GlWorldProgram::SetMaterial(const Material& m) {
    if (&m == boundMaterial_) return;
    boundMaterial_ = &m;
    glUniform4fv(color_, 1, glm::value_ptr(m.color()));
    glUniform4fv(emission_, 1, glm::value_ptr(m.GetColor("_EmissionColor")));
    if (!m.mainTexture) return;
    glUniform4f(uvTransform_, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, GlTexture::Of(*m.mainTexture).texture());
}

void GlWorldProgram::SetModel(const glm::mat4& model) const {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
}

void GlWorldProgram::SetLamps(const Lighting& l, std::uint8_t lights, std::uint8_t projectors) {
    const unsigned key = static_cast<unsigned>(lights) | static_cast<unsigned>(projectors) << 8;
    if (!lamps_ || key == boundLamps_) return;
    boundLamps_ = key;
    const LampUniforms& u = lampUniforms_;
    int count = 0;
    for (size_t i = 0; i < static_cast<size_t>(l.lightCount); ++i) {
        if ((lights & (1u << i)) == 0) continue;
        const PointLightData& p = l.lights[i];
        const glm::vec3 shape(p.range, p.cosOuter, p.cosInner);
        const auto slot = static_cast<size_t>(count++);
        glUniform3fv(u.lightPosition[slot], 1, glm::value_ptr(p.position));
        glUniform3fv(u.lightColor[slot], 1, glm::value_ptr(p.color));
        glUniform3fv(u.lightDirection[slot], 1, glm::value_ptr(p.direction));
        glUniform3fv(u.lightShape[slot], 1, glm::value_ptr(shape));
    }
    glUniform1i(u.lightCount, count);
    count = 0;
    for (size_t i = 0; i < static_cast<size_t>(l.projectorCount); ++i) {
        if ((projectors & (1u << i)) == 0) continue;
        const ProjectorData& p = l.projectors[i];
        const glm::vec4 shape(p.tanHalf, p.nearClip, p.farClip);
        const auto slot = static_cast<size_t>(count++);
        glUniformMatrix4fv(u.projectorMatrix[slot], 1, GL_FALSE,
                           glm::value_ptr(p.worldToProjector));
        glUniform4fv(u.projectorShape[slot], 1, glm::value_ptr(shape));
        glUniform3fv(u.projectorColor[slot], 1, glm::value_ptr(p.color));
    }
    glUniform1i(u.projectorCount, count);
}

}  // namespace engine::render
