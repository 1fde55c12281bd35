// The writer lays out exactly the records .NET's binary serializer writes for one object of
// a class with primitive members, so another reader of the format reads our files.
#include "engine/serial/NrbfWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ByteRuns.h"
#include "StreamBuilder.h"

namespace engine::serial {
namespace {

using test::Concat;
using test::Text;

TEST(NrbfWriterTest, WritesHeaderLibraryClassValuesAndEndByteForByte) {
    const MemberValue values[] = {std::int32_t{-2}, true};
    const std::vector<std::uint8_t> expected = Concat({
        {0x00, 0x01, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x01, 0, 0, 0, 0x00, 0, 0, 0},
        {0x0c, 0x02, 0, 0, 0, 0x03},
        Text("Lib"),
        {0x05, 0x01, 0, 0, 0, 0x0b},
        Text("Owner+Thing"),
        {0x02, 0, 0, 0, 0x05},
        Text("count"),
        {0x04},
        Text("flag"),
        {0x00, 0x00, 0x08, 0x01, 0x02, 0, 0, 0},
        {0xfe, 0xff, 0xff, 0xff, 0x01},
        {0x0b},
    });
    EXPECT_EQ(WriteObject(test::ThingLayout(), "Lib", values), expected);
}

TEST(NrbfWriterTest, StringLengthsTakeSevenBitsPerPrefixByte) {
    struct Case {
        size_t length;
        std::vector<std::uint8_t> prefix;
    };
    const Case cases[] = {
        {0, {0x00}},         {127, {0x7f}},         {128, {0x80, 0x01}},
        {200, {0xc8, 0x01}}, {16383, {0xff, 0x7f}}, {16384, {0x80, 0x80, 0x01}},
    };
    const MemberValue values[] = {std::int32_t{0}, false};
    constexpr size_t kLibraryNameAt = 22;  // after the header and the library's type and id
    for (const Case& c : cases) {
        const auto bytes = WriteObject(test::ThingLayout(), std::string(c.length, 'a'), values);
        ASSERT_GT(bytes.size(), kLibraryNameAt + c.prefix.size() + c.length);
        const std::vector<std::uint8_t> prefix(bytes.begin() + kLibraryNameAt,
                                               bytes.begin() + kLibraryNameAt + c.prefix.size());
        EXPECT_EQ(prefix, c.prefix) << "length " << c.length;
        EXPECT_EQ(bytes[kLibraryNameAt + c.prefix.size() + c.length], 0x05)
            << "the class record follows the name's last byte, length " << c.length;
    }
}

TEST(NrbfWriterTest, RefusesValuesThatDoNotFitTheLayout) {
    const MemberValue swapped[] = {true, std::int32_t{1}};
    const MemberValue tooFew[] = {std::int32_t{1}};
    EXPECT_THROW(WriteObject(test::ThingLayout(), "Lib", swapped), std::invalid_argument);
    EXPECT_THROW(WriteObject(test::ThingLayout(), "Lib", tooFew), std::invalid_argument);
}

}  // namespace
}  // namespace engine::serial
