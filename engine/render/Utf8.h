#pragma once
// Reading UTF-8 text one code point at a time, for laying out labels.

#include <string_view>

namespace engine::render {

/// The code point starting at text[index], advancing index past it. A malformed sequence
/// reads as U+FFFD and skips one byte.
char32_t NextCodepoint(std::string_view text, size_t& index);

}  // namespace engine::render
