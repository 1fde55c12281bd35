#include "engine/serial/StreamText.h"

#include <cstdint>
#include <cstdio>

namespace engine::serial {

namespace {

struct SequenceStart {
    int continuationBytes;
    std::uint32_t leadBits;
    std::uint32_t smallest;  ///< below this the sequence is an overlong form
};

/// What a lead byte of two to four bytes starts; continuationBytes < 0 for any other byte.
SequenceStart Start(std::uint8_t lead) {
    if ((lead & 0xe0) == 0xc0) return {1, lead & 0x1fu, 0x80};
    if ((lead & 0xf0) == 0xe0) return {2, lead & 0x0fu, 0x800};
    if ((lead & 0xf8) == 0xf0) return {3, lead & 0x07u, 0x10000};
    return {-1, 0, 0};
}

}  // namespace

bool IsWellFormedUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const SequenceStart start = Start(lead);
        if (start.continuationBytes < 0) return false;
        const auto extra = static_cast<size_t>(start.continuationBytes);
        if (text.size() - i <= extra) return false;
        std::uint32_t codepoint = start.leadBits;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            codepoint = (codepoint << 6) | (next & 0x3fu);
        }
        if (codepoint < start.smallest || codepoint > 0x10ffff) return false;
        if (codepoint >= 0xd800 && codepoint <= 0xdfff) return false;
        i += extra + 1;
    }
    return true;
}

std::string Quoted(std::string_view text) {
    constexpr size_t kShown = 64;
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    if (text.size() > kShown) out += "...";
    return out + "\"";
}

}  // namespace engine::serial
