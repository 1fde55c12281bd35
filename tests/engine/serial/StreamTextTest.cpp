// Library names must be UTF-8 text; what counts as such decides which files are refused.
#include "engine/serial/StreamText.h"

#include <gtest/gtest.h>

namespace engine::serial {
namespace {

TEST(StreamTextTest, TellsWellFormedUtf8FromTheRest) {
    struct Case {
        const char* name;
        std::string_view text;
        bool wellFormed;
    };
    const Case cases[] = {
        {"ASCII", "Tiltride, Version=0.0.0.0", true},
        {"two, three and four bytes", "\xc3\xa8\xe5\x9b\xb3\xf0\x9f\x8f\x8d", true},
        {"the last code point", "\xf4\x8f\xbf\xbf", true},
        {"a stray continuation byte", "a\x80", false},
        {"a lead byte at the end", "a\xe5\x9b", false},
        {"a lead byte before ASCII", "\xc3(", false},
        {"an overlong NUL", "\xc0\x80", false},
        {"an overlong three-byte form", "\xe0\x80\xaf", false},
        {"a surrogate", "\xed\xa0\x80", false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", false},
        {"a five-byte lead", "\xf8\x88\x80\x80\x80", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWellFormedUtf8(c.text), c.wellFormed) << c.name;
}

}  // namespace
}  // namespace engine::serial
