#pragma once
// The game's two typefaces (DejaVu Sans and DejaVu Sans Bold), for measuring and laying
// out text. A size is a line height: ascender to descender, in the caller's pixels.
// Measuring needs no graphics; the renderer bakes glyph images once with BakeAtlas().

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/FontAtlas.h"
#include "engine/render/Utf8.h"

namespace engine::render {

class Font {
  public:
    /// The regular or bold face, loaded on first use (an error is logged once if the font
    /// file is missing; text then measures and draws as nothing).
    static const Font& Get(bool bold);

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const;
    /// Width and height of text (lines split at '\n') at a line height.
    glm::vec2 Measure(std::string_view text, float size) const;
    /// Width of one line (no '\n') at a line height.
    float LineWidth(std::string_view line, float size) const;
    /// Pixels from the top of a line to its baseline at a line height.
    float Baseline(float size) const;

    /// Calls visit(codepoint, penOnBaseline, pixelsPerBakePixel) for every glyph of text,
    /// lines stacked size apart under anchor.y; each line's left edge sits at anchor.x
    /// less alignFraction (0 left, 0.5 centre, 1 right) of its width.
    template <class Visit>
    void Layout(std::string_view text, glm::vec2 anchor, float size, float alignFraction,
                Visit&& visit) const;

    /// Every glyph the game's text uses, as signed distance fields; baked on first use
    /// (a third of a second) and kept for the life of the program.
    const FontAtlas& atlas() const;

  private:
    /// Pen advance from cp to the next code point (kerning included), in pixels at size.
    float Advance(char32_t cp, char32_t next, float size) const;

    FontAtlas BakeAtlas() const;

    struct Face;
    std::unique_ptr<Face> face_;
    mutable std::unique_ptr<FontAtlas> atlas_;
};

template <class Visit>
void Font::Layout(std::string_view text, glm::vec2 anchor, float size, float alignFraction,
                  Visit&& visit) const {
    const float scale = size / FontAtlas::kBakeHeight;
    float top = anchor.y;
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        glm::vec2 pen(anchor.x - alignFraction * LineWidth(line, size), top + Baseline(size));
        size_t i = 0;
        char32_t cp = line.empty() ? 0 : NextCodepoint(line, i);
        while (cp != 0) {
            const char32_t next = i < line.size() ? NextCodepoint(line, i) : 0;
            visit(cp, pen, scale);
            pen.x += Advance(cp, next, size);
            cp = next;
        }
        top += size;
        lineStart = lineEnd + 1;
    }
}

}  // namespace engine::render
