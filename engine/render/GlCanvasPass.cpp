#include "engine/render/GlCanvasPass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/trigonometric.hpp>

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine::render {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uVirtualSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = vec2(aPosition.x / uVirtualSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uVirtualSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// Each kind of quad has a program of its own: a software renderer runs every branch of a
// shader for every pixel, and the HUD covers much of the screen.
constexpr const char* kSolidFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

constexpr const char* kImageFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Text samples a distance field: 0.5 is the glyph's edge; the ramp across it is one
// screen pixel wide at any size.
constexpr const char* kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.7, 0.001);
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
}
)";

constexpr std::array<const char*, 3> kFragments{kSolidFragment, kImageFragment, kTextFragment};
constexpr std::array<const char*, 3> kProgramNames{"canvas solid", "canvas image", "canvas text"};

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

bool GlCanvasPass::Init() {
    for (size_t i = 0; i < programs_.size(); ++i) {
        if (!programs_[i].Build(kProgramNames[i], kVertex, kFragments[i])) return false;
        virtualSizes_[i] = programs_[i].Uniform("uVirtualSize");
        glUseProgram(programs_[i].id());
        if (const int texture = programs_[i].Uniform("uTexture"); texture >= 0)
            glUniform1i(texture, 0);
    }

    quads_.Init({2, 2, 4});  // position, uv, colour

    for (size_t i = 0; i < atlasTextures_.size(); ++i) {
        const FontAtlas& atlas = Font::Get(i == 1).atlas();
        atlasTextures_[i] = GlTexture::FromAlpha(atlas.width, atlas.height, atlas.pixels);
    }
    return true;
}

void GlCanvasPass::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 color,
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
        quads_.vertices().insert(quads_.vertices().end(),
                                 {c[0], c[1], c[2], c[3], color.r, color.g, color.b, color.a});
    }
}

void GlCanvasPass::Use(QuadKind kind, unsigned texture) {
    if (kind == boundKind_ && texture == boundTexture_) return;
    Flush();
    boundKind_ = kind;
    boundTexture_ = texture;
}

void GlCanvasPass::Flush() {
    if (quads_.empty()) return;
    quads_.Upload();
    glUseProgram(programs_[static_cast<size_t>(boundKind_)].id());
    if (boundKind_ != QuadKind::Solid) glBindTexture(GL_TEXTURE_2D, boundTexture_);
    quads_.DrawAndClear();
}

void GlCanvasPass::Draw(const Canvas& canvas) {
    if (canvas.commands().empty()) return;
    const glm::vec2 size = canvas.virtualSize();
    for (size_t i = 0; i < programs_.size(); ++i) {
        glUseProgram(programs_[i].id());
        glUniform2f(virtualSizes_[i], size.x, size.y);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    boundKind_ = QuadKind::Solid;
    boundTexture_ = 0;

    for (const CanvasCommand& command : canvas.commands()) {
        if (command.kind == CanvasCommand::Kind::Rect) {
            const CanvasRect& r = command.rect;
            if (r.texture)
                Use(QuadKind::Image, GlTexture::Of(*r.texture).texture());
            else
                Use(QuadKind::Solid, 0);
            AddQuad(r.min, r.max, r.uv, r.color, r.rotation);
            continue;
        }
        const CanvasText& t = command.text;
        const size_t face = t.bold ? 1 : 0;
        const FontAtlas& atlas = Font::Get(t.bold).atlas();
        Use(QuadKind::Text, atlasTextures_[face].texture());
        Font::Get(t.bold).Layout(t.text, t.position, t.size, AlignFraction(t.align),
                                 [&](char32_t cp, glm::vec2 pen, float scale) {
                                     const AtlasGlyph* g = atlas.Find(cp);
                                     if (!g) return;
                                     const glm::vec2 min = pen + g->offset * scale;
                                     AddQuad(min, min + g->size * scale, glm::vec4(g->uv0, g->uv1),
                                             t.color);
                                 });
    }
    Flush();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::render
