#include "engine/core/QuotedText.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kCut = "...";
/// How much of the text before the focus a cut quote keeps: the context of the fault.
constexpr std::size_t kContextBefore = 40;

/// One byte as it appears inside the quotes.
struct EscapedByte {
    char text[4];
    std::size_t size;
    std::string_view view() const { return {text, size}; }
};

EscapedByte Escape(unsigned char byte) {
    switch (byte) {
        case '"':
            return {{'\\', '"'}, 2};
        case '\\':
            return {{'\\', '\\'}, 2};
        case '\t':
            return {{'\\', 't'}, 2};
        case '\r':
            return {{'\\', 'r'}, 2};
        case '\n':
            return {{'\\', 'n'}, 2};
        default:
            break;
    }
    if (byte >= 0x20 && byte < 0x7f) return {{static_cast<char>(byte)}, 1};
    constexpr std::string_view kHex = "0123456789abcdef";
    return {{'\\', 'x', kHex[byte >> 4], kHex[byte & 0x0f]}, 4};
}

}  // namespace

std::string QuoteText(std::string_view text, std::size_t maxChars, std::size_t focus) {
    std::size_t whole = 2;
    for (const char c : text) whole += Escape(static_cast<unsigned char>(c)).size;
    std::string out;
    if (whole <= maxChars) {
        out.reserve(whole);
        out += '"';
        for (const char c : text) out += Escape(static_cast<unsigned char>(c)).view();
        return out += '"';
    }

    // The cut marks stand outside the quotes, so they cannot be mistaken for the text's own.
    const std::size_t start =
        focus > kContextBefore ? std::min(focus - kContextBefore, text.size()) : 0;
    if (start > 0) out += kCut;
    out += '"';
    const std::size_t room = maxChars > kCut.size() + 1 ? maxChars - kCut.size() - 1 : 0;
    std::size_t end = start;
    for (; end < text.size(); ++end) {
        const EscapedByte escaped = Escape(static_cast<unsigned char>(text[end]));
        if (out.size() + escaped.size > room) break;
        out += escaped.view();
    }
    out += '"';
    if (end < text.size()) out += kCut;
    return out;
}

}  // namespace engine
