#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/render/Font.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

/// The code points baked: printable ASCII and Latin-1, and the punctuation, currency and
/// arrows the game's menus and HUD use.
std::vector<char32_t> BakedCodepoints() {
    std::vector<char32_t> cps;
    for (char32_t c = 0x21; c <= 0x7E; ++c) cps.push_back(c);
    for (char32_t c = 0xA1; c <= 0xFF; ++c) cps.push_back(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC,
                       0x2190, 0x2191, 0x2192, 0x2193, 0x2212, 0x2605, 0x25B6, 0x25C0, 0x2713})
        cps.push_back(c);
    return cps;
}

}  // namespace

struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float ascentUnits = 0.0f;
    float heightUnits = 1.0f;  ///< ascent - descent
    /// Advances of the first 256 code points in font units, the text the game mostly shows.
    std::array<float, 256> latinAdvance{};
    /// Kerning between printable ASCII characters in font units, row by first character:
    /// the HUD measures its numbers every frame, and the font's own kerning lookup is slow.
    std::vector<float> asciiKerning;

    static constexpr char32_t kFirstAscii = 0x20;
    static constexpr char32_t kAsciiCount = 0x7F - kFirstAscii;
    static bool IsAscii(char32_t cp) { return cp >= kFirstAscii && cp < kFirstAscii + kAsciiCount; }
    float& Kerning(char32_t cp, char32_t next) {
        return asciiKerning[(cp - kFirstAscii) * kAsciiCount + (next - kFirstAscii)];
    }
};

const Font& Font::Get(bool bold) {
    static const Font regular(std::string(TILTRIDE_FONT_DIR) + "/DejaVuSans.ttf");
    static const Font boldFace(std::string(TILTRIDE_FONT_DIR) + "/DejaVuSans-Bold.ttf");
    return bold ? boldFace : regular;
}

Font::Font(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    auto face = std::make_unique<Face>();
    face->data = std::move(data);
    if (face->data.empty() || !stbtt_InitFont(&face->info, face->data.data(), 0)) {
        Log::Error("Could not load the font " + path);
        return;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    face->ascentUnits = static_cast<float>(ascent);
    face->heightUnits = static_cast<float>(std::max(ascent - descent, 1));
    for (int c = 0; c < 256; ++c) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face->info, c, &advance, &bearing);
        face->latinAdvance[static_cast<size_t>(c)] = static_cast<float>(advance);
    }
    face->asciiKerning.resize(Face::kAsciiCount * Face::kAsciiCount);
    for (char32_t cp = Face::kFirstAscii; Face::IsAscii(cp); ++cp) {
        for (char32_t next = Face::kFirstAscii; Face::IsAscii(next); ++next) {
            face->Kerning(cp, next) = static_cast<float>(stbtt_GetCodepointKernAdvance(
                &face->info, static_cast<int>(cp), static_cast<int>(next)));
        }
    }
    face_ = std::move(face);
}

Font::~Font() = default;

bool Font::loaded() const {
    return face_ != nullptr;
}

float Font::Baseline(float size) const {
    return face_ ? face_->ascentUnits * size / face_->heightUnits : 0.0f;
}

float Font::Advance(char32_t cp, char32_t next, float size) const {
    if (!face_) return 0.0f;
    float units;
    if (cp < 256) {
        units = face_->latinAdvance[cp];
    } else {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(cp), &advance, &bearing);
        units = static_cast<float>(advance);
    }
    if (Face::IsAscii(cp) && Face::IsAscii(next))
        units += face_->Kerning(cp, next);
    else if (next != 0)
        units += static_cast<float>(stbtt_GetCodepointKernAdvance(
            &face_->info, static_cast<int>(cp), static_cast<int>(next)));
    return units * size / face_->heightUnits;
}

float Font::LineWidth(std::string_view line, float size) const {
    float width = 0.0f;
    size_t i = 0;
    char32_t cp = line.empty() ? 0 : NextCodepoint(line, i);
    while (cp != 0) {
        const char32_t next = i < line.size() ? NextCodepoint(line, i) : 0;
        width += Advance(cp, next, size);
        cp = next;
    }
    return width;
}

glm::vec2 Font::Measure(std::string_view text, float size) const {
    if (text.empty()) return {0.0f, 0.0f};
    float width = 0.0f;
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        width = std::max(width, LineWidth(text.substr(start, end - start), size));
        ++lines;
        start = end + 1;
    }
    return {width, size * static_cast<float>(lines)};
}

const FontAtlas& Font::atlas() const {
    if (!atlas_) atlas_ = std::make_unique<FontAtlas>(BakeAtlas());
    return *atlas_;
}

FontAtlas Font::BakeAtlas() const {
    FontAtlas atlas;
    if (!face_) return atlas;
    const float scale = FontAtlas::kBakeHeight / face_->heightUnits;
    constexpr unsigned char kEdge = 128;
    constexpr float kDistanceScale = 128.0f / FontAtlas::kSpread;
    struct Baked {
        char32_t cp;
        unsigned char* bitmap;
        int w, h, xoff, yoff;
    };
    std::vector<Baked> baked;
    for (char32_t cp : BakedCodepoints()) {
        if (stbtt_FindGlyphIndex(&face_->info, static_cast<int>(cp)) == 0) continue;
        Baked b{cp, nullptr, 0, 0, 0, 0};
        b.bitmap =
            stbtt_GetCodepointSDF(&face_->info, scale, static_cast<int>(cp), FontAtlas::kSpread,
                                  kEdge, kDistanceScale, &b.w, &b.h, &b.xoff, &b.yoff);
        if (b.bitmap) baked.push_back(b);
    }
    // Shelf packing: glyphs left to right in rows as tall as their tallest glyph.
    atlas.width = 1024;
    int x = 1, y = 1, rowHeight = 0;
    std::vector<glm::ivec2> places;
    for (const Baked& b : baked) {
        if (x + b.w + 1 > atlas.width) {
            x = 1;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += b.w + 1;
        rowHeight = std::max(rowHeight, b.h);
    }
    atlas.height = y + rowHeight + 1;
    atlas.pixels.assign(static_cast<size_t>(atlas.width * atlas.height), 0);
    const glm::vec2 atlasSize(static_cast<float>(atlas.width), static_cast<float>(atlas.height));
    for (size_t i = 0; i < baked.size(); ++i) {
        const Baked& b = baked[i];
        for (int row = 0; row < b.h; ++row) {
            std::copy_n(b.bitmap + row * b.w, b.w,
                        atlas.pixels.begin() + (places[i].y + row) * atlas.width + places[i].x);
        }
        AtlasGlyph g;
        g.codepoint = b.cp;
        g.uv0 = glm::vec2(places[i]) / atlasSize;
        g.uv1 = (glm::vec2(places[i]) + glm::vec2(b.w, b.h)) / atlasSize;
        g.offset = glm::vec2(b.xoff, b.yoff);
        g.size = glm::vec2(b.w, b.h);
        atlas.glyphs.push_back(g);
        stbtt_FreeSDF(b.bitmap, nullptr);
    }
    std::sort(atlas.glyphs.begin(), atlas.glyphs.end(),
              [](const AtlasGlyph& a, const AtlasGlyph& b) { return a.codepoint < b.codepoint; });
    return atlas;
}

}  // namespace engine::render
