#pragma once
// A font's glyphs baked as signed distance fields into one 8-bit image, so text stays
// sharp from small labels to the big speed readout: 0.5 is the glyph's edge and the
// value falls off over kSpread pixels of the bake.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::render {

struct AtlasGlyph {
    char32_t codepoint = 0;
    glm::vec2 uv0{0.0f}, uv1{0.0f};  ///< in the atlas, 0..1, v down
    glm::vec2 offset{0.0f};  ///< top-left of the quad from the pen on the baseline, bake pixels
    glm::vec2 size{0.0f};    ///< quad size, bake pixels
};

struct FontAtlas {
    static constexpr float kBakeHeight = 48.0f;  ///< line height the glyphs are baked at
    static constexpr int kSpread = 6;            ///< pixels of distance either side of the edge

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< width * height, top row first
    std::vector<AtlasGlyph> glyphs;    ///< sorted by codepoint

    /// The glyph for a code point, or nullptr when the font lacks it.
    const AtlasGlyph* Find(char32_t codepoint) const;
};

}  // namespace engine::render
