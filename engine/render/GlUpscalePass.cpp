#include "engine/render/GlUpscalePass.h"

#include <epoxy/gl.h>

namespace engine::render {
namespace {

// One triangle that covers the window, made from the vertex index alone.
constexpr const char* kVertex = R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
uniform sampler2D uSource;
uniform vec2 uSourceSize;
uniform vec2 uTextureSize;
uniform vec2 uWindowSize;
out vec4 fragColor;
void main() {
    vec2 scale = uWindowSize / uSourceSize;  // window pixels per source pixel
    vec2 texel = gl_FragCoord.xy / scale;
    vec2 offset = fract(texel) - 0.5;
    // Flat inside the source pixel; a ramp one window pixel wide across its edge, where the
    // filter's blend of the two neighbours is read.
    vec2 inner = 0.5 - 0.5 / scale;
    vec2 at = floor(texel) + 0.5 + (offset - clamp(offset, -inner, inner)) * scale;
    // The picture fills only part of the texture: nothing from beyond its edge blends in.
    at = clamp(at, vec2(0.5), uSourceSize - 0.5);
    fragColor = vec4(texture(uSource, at / uTextureSize).rgb, 1.0);
}
)";

}  // namespace

GlUpscalePass::~GlUpscalePass() {
    glDeleteVertexArrays(1, &vao_);
}

bool GlUpscalePass::Init() {
    if (!program_.Build("upscale", kVertex, kFragment)) return false;
    sourceSize_ = program_.Uniform("uSourceSize");
    textureSize_ = program_.Uniform("uTextureSize");
    windowSize_ = program_.Uniform("uWindowSize");
    glUseProgram(program_.id());
    glUniform1i(program_.Uniform("uSource"), 0);
    glGenVertexArrays(1, &vao_);
    return true;
}

void GlUpscalePass::Draw(unsigned source, glm::ivec2 sourceSize, glm::ivec2 textureSize,
                         glm::ivec2 windowSize) const {
    glUseProgram(program_.id());
    glUniform2f(sourceSize_, static_cast<float>(sourceSize.x), static_cast<float>(sourceSize.y));
    glUniform2f(textureSize_, static_cast<float>(textureSize.x), static_cast<float>(textureSize.y));
    glUniform2f(windowSize_, static_cast<float>(windowSize.x), static_cast<float>(windowSize.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::render
