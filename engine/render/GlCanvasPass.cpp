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
uniform vec2 uVirtualSize;
out vec2 vUv;
void main() {
    vUv = aUv;
    vec2 ndc = vec2(aPosition.x / uVirtualSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uVirtualSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// Each kind of quad has a program of its own: a software renderer runs every branch of a
// shader for every pixel, and the HUD covers much of the screen. The colour is a uniform,
// not a vertex attribute: Mesa's software renderer fills a rectangle whose shader is a
// texture times a uniform (or a uniform alone) on its fast linear path, several times
// cheaper per pixel.
constexpr const char* kSolidFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";

constexpr const char* kImageFragment = R"(
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * uColor;
}
)";

// Text samples a distance field: 0.5 is the glyph's edge; the ramp across it is one
// screen pixel wide at any size.
constexpr const char* kTextFragment = R"(
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.7, 0.001);
    fragColor = vec4(uColor.rgb, uColor.a * smoothstep(0.5 - w, 0.5 + w, d));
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
        colors_[i] = programs_[i].Uniform("uColor");
        glUseProgram(programs_[i].id());
        if (const int texture = programs_[i].Uniform("uTexture"); texture >= 0)
            glUniform1i(texture, 0);
    }

    quads_.Init({2, 2});  // position, uv

    // Images without their mipmaps: one bilinear read a pixel instead of two levels blended
    // (the HUD draws its sprites near their own size), and a sampler the fast linear path
    // takes.
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    for (size_t i = 0; i < atlasTextures_.size(); ++i) {
        const FontAtlas& atlas = Font::Get(i == 1).atlas();
        atlasTextures_[i] = GlTexture::FromAlpha(atlas.width, atlas.height, atlas.pixels);
    }
    return true;
}

GlCanvasPass::~GlCanvasPass() {
    glDeleteSamplers(1, &sampler_);
}

void GlCanvasPass::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, float rotation) {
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
        quads_.vertices().insert(quads_.vertices().end(), {c[0], c[1], c[2], c[3]});
    }
}

void GlCanvasPass::Use(QuadKind kind, unsigned texture, glm::vec4 color) {
    if (kind == boundKind_ && texture == boundTexture_ && color == boundColor_) return;
    Flush();
    boundKind_ = kind;
    boundTexture_ = texture;
    boundColor_ = color;
}

void GlCanvasPass::Flush() {
    if (quads_.empty()) return;
    quads_.Upload();
    const auto kind = static_cast<size_t>(boundKind_);
    glUseProgram(programs_[kind].id());
    glUniform4f(colors_[kind], boundColor_.r, boundColor_.g, boundColor_.b, boundColor_.a);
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
    glBindSampler(0, sampler_);
    boundKind_ = QuadKind::Solid;
    boundTexture_ = 0;

    for (const CanvasCommand& command : canvas.commands()) {
        if (command.kind == CanvasCommand::Kind::Rect) {
            const CanvasRect& r = command.rect;
            if (r.texture)
                Use(QuadKind::Image, GlTexture::Of(*r.texture).texture(), r.color);
            else
                Use(QuadKind::Solid, 0, r.color);
            AddQuad(r.min, r.max, r.uv, r.rotation);
            continue;
        }
        const CanvasText& t = command.text;
        const size_t face = t.bold ? 1 : 0;
        const FontAtlas& atlas = Font::Get(t.bold).atlas();
        Use(QuadKind::Text, atlasTextures_[face].texture(), t.color);
        Font::Get(t.bold).Layout(t.text, t.position, t.size, AlignFraction(t.align),
                                 [&](char32_t cp, glm::vec2 pen, float scale) {
                                     const AtlasGlyph* g = atlas.Find(cp);
                                     if (!g) return;
                                     const glm::vec2 min = pen + g->offset * scale;
                                     AddQuad(min, min + g->size * scale, glm::vec4(g->uv0, g->uv1));
                                 });
    }
    Flush();
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::render
