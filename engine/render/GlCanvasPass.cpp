#include "engine/render/GlCanvasPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <epoxy/gl.h>
#include <glm/trigonometric.hpp>

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine::render {
namespace {

constexpr float kImageMode = 0.0f;
constexpr float kTextMode = 1.0f;

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uVirtualSize;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    vec2 ndc = vec2(aPosition.x / uVirtualSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uVirtualSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// Text samples a distance field: 0.5 is the glyph's edge; the ramp across it is one
// screen pixel wide at any size.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (vMode > 0.5) {
        float d = t.r;
        float w = max(fwidth(d) * 0.7, 0.001);
        fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
    } else {
        fragColor = t * vColor;
    }
}
)";

float AlignFraction(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return 0.5f;
        case TextAlign::Right:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

GlCanvasPass::~GlCanvasPass() {
    glDeleteTextures(1, &whiteTexture_);
}

bool GlCanvasPass::Init() {
    if (!program_.Build("canvas", kVertex, kFragment)) return false;
    virtualSize_ = program_.Uniform("uVirtualSize");
    glUseProgram(program_.id());
    glUniform1i(program_.Uniform("uTexture"), 0);

    quads_.Init({2, 2, 4, 1});  // position, uv, colour, mode

    const std::uint32_t white = 0xffffffffu;
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    for (size_t i = 0; i < atlasTextures_.size(); ++i) {
        const FontAtlas& atlas = Font::Get(i == 1).atlas();
        atlasTextures_[i] = GlTexture::FromAlpha(atlas.width, atlas.height, atlas.pixels);
    }
    return true;
}

void GlCanvasPass::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 color, float mode,
                           float rotation) {
    float corners[4][4] = {{min.x, min.y, uv.x, uv.y},
                           {max.x, min.y, uv.z, uv.y},
                           {max.x, max.y, uv.z, uv.w},
                           {min.x, max.y, uv.x, uv.w}};
    if (rotation != 0.0f) {
        const glm::vec2 centre = (min + max) * 0.5f;
        const float radians = glm::radians(rotation);
        const float c = std::cos(radians), s = std::sin(radians);
        for (auto& corner : corners) {
            const glm::vec2 d{corner[0] - centre.x, corner[1] - centre.y};
            corner[0] = centre.x + d.x * c - d.y * s;
            corner[1] = centre.y + d.x * s + d.y * c;
        }
    }
    for (const auto& c : corners) {
        quads_.vertices().insert(quads_.vertices().end(), {c[0], c[1], c[2], c[3], color.r, color.g,
                                                           color.b, color.a, mode});
    }
}

void GlCanvasPass::UseTexture(unsigned texture) {
    if (texture == boundTexture_) return;
    Flush();
    boundTexture_ = texture;
}

void GlCanvasPass::Flush() {
    if (quads_.empty()) return;
    quads_.Upload();
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
    quads_.DrawAndClear();
}

void GlCanvasPass::Draw(const Canvas& canvas) {
    if (canvas.commands().empty()) return;
    glUseProgram(program_.id());
    const glm::vec2 size = canvas.virtualSize();
    glUniform2f(virtualSize_, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    boundTexture_ = 0;

    for (const CanvasCommand& command : canvas.commands()) {
        if (command.kind == CanvasCommand::Kind::Rect) {
            const CanvasRect& r = command.rect;
            UseTexture(r.texture ? GlTexture::Of(*r.texture).texture() : whiteTexture_);
            AddQuad(r.min, r.max, r.uv, r.color, kImageMode, r.rotation);
            continue;
        }
        const CanvasText& t = command.text;
        const size_t face = t.bold ? 1 : 0;
        const FontAtlas& atlas = Font::Get(t.bold).atlas();
        UseTexture(atlasTextures_[face].texture());
        Font::Get(t.bold).Layout(t.text, t.position, t.size, AlignFraction(t.align),
                                 [&](char32_t cp, glm::vec2 pen, float scale) {
                                     const AtlasGlyph* g = atlas.Find(cp);
                                     if (!g) return;
                                     const glm::vec2 min = pen + g->offset * scale;
                                     AddQuad(min, min + g->size * scale, glm::vec4(g->uv0, g->uv1),
                                             t.color, kTextMode);
                                 });
    }
    Flush();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::render
