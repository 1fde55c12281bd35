#include "engine/render/FontAtlas.h"

#include <algorithm>

namespace engine::render {

const AtlasGlyph* FontAtlas::Find(char32_t codepoint) const {
    auto it = std::lower_bound(glyphs.begin(), glyphs.end(), codepoint,
                               [](const AtlasGlyph& g, char32_t cp) { return g.codepoint < cp; });
    return it != glyphs.end() && it->codepoint == codepoint ? &*it : nullptr;
}

}  // namespace engine::render
