// The reader takes every stream of one "Owner+Thing" that the format allows a writer to
// produce, and refuses every other with the first fault at the byte where it starts.
#include "engine/serial/NrbfReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "StreamBuilder.h"
#include "engine/serial/NrbfWriter.h"

namespace engine::serial {
namespace {

using test::StreamBuilder;
using test::ThingLayout;

ReadResult Read(const std::vector<std::uint8_t>& bytes) {
    return ReadObject(bytes, ThingLayout());
}

TEST(NrbfReaderTest, ReadsBackWhatTheWriterWrote) {
    const MemberValue cases[][2] = {
        {std::int32_t{0}, false},
        {std::int32_t{-2}, true},
        {std::int32_t{INT32_MIN}, true},
        {std::int32_t{INT32_MAX}, false},
    };
    for (const auto& values : cases) {
        const ReadResult result = Read(WriteObject(ThingLayout(), "Any, Version=1.0", values));
        ASSERT_TRUE(result.ok()) << result.fault.message;
        EXPECT_EQ(result.object->libraryName, "Any, Version=1.0");
        EXPECT_EQ(result.object->values, std::vector<MemberValue>(values, values + 2));
    }
}

TEST(NrbfReaderTest, AcceptsWhatTheFormatLeavesToTheWriter) {
    struct Case {
        const char* name;
        std::function<void(StreamBuilder&)> change;
    };
    const Case cases[] = {
        {"another library name",
         [](StreamBuilder& s) { s.libraryName = "Other, Culture=neutral"; }},
        {"an empty library name", [](StreamBuilder& s) { s.libraryName.clear(); }},
        {"a non-ASCII library name", [](StreamBuilder& s) { s.libraryName = "Bibliothèque 図書"; }},
        {"a library name at the length limit",
         [](StreamBuilder& s) { s.libraryName.assign(kMaxLibraryNameBytes, 'x'); }},
        {"a longer-than-needed length prefix",
         [](StreamBuilder& s) {
             s.libraryNamePrefix = {{0x83, 0x80, 0x00}};
         }},
        {"other ids",
         [](StreamBuilder& s) {
             s.rootId = s.objectId = 7;
             s.libraryId = s.classLibraryId = 3;
         }},
        {"the object and the library sharing an id",
         [](StreamBuilder& s) { s.libraryId = s.classLibraryId = 1; }},
        {"the members in another order",
         [](StreamBuilder& s) { std::swap(s.members[0], s.members[1]); }},
    };
    for (const Case& c : cases) {
        StreamBuilder stream;
        c.change(stream);
        const ReadResult result = Read(stream.Bytes());
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.fault.message;
        EXPECT_EQ(result.object->libraryName, stream.libraryName) << c.name;
        const std::vector<MemberValue> values{std::int32_t{-2}, true};
        EXPECT_EQ(result.object->values, values) << c.name << ": values in the layout's order";
    }
}

TEST(NrbfReaderTest, RefusesAnyOtherShapeAtTheFaultyField) {
    struct Case {
        const char* name;
        std::function<void(StreamBuilder&)> change;
        const char* field;    ///< where the fault must be reported
        const char* message;  ///< part of the fault's text
    };
    const Case cases[] = {
        {"not a serialization header", [](StreamBuilder& s) { s.headerRecord = 12; },
         "headerRecord", "expected the serialization header record (type 0), found binary library"},
        {"a root id of 0", [](StreamBuilder& s) { s.rootId = s.objectId = 0; }, "rootId",
         "root id is 0"},
        {"headers", [](StreamBuilder& s) { s.headerId = 2; }, "headerId", "carries headers"},
        {"version 2.0", [](StreamBuilder& s) { s.majorVersion = 2; }, "majorVersion",
         "version is 2.0"},
        {"version 1.1", [](StreamBuilder& s) { s.minorVersion = 1; }, "majorVersion",
         "version is 1.1"},
        {"no library record", [](StreamBuilder& s) { s.libraryRecord = 5; }, "libraryRecord",
         "expected the binary library record (type 12), found class with members and types"},
        {"a library id of 0", [](StreamBuilder& s) { s.libraryId = s.classLibraryId = 0; },
         "libraryId", "library id is 0"},
        {"a length prefix past the end",
         [](StreamBuilder& s) {
             s.libraryNamePrefix = {{0xff, 0xff, 0xff, 0xff, 0x07}};
         },
         "libraryName", "said to be 2147483647 bytes long"},
        {"a length prefix of six bytes",
         [](StreamBuilder& s) {
             s.libraryNamePrefix = {{0x80, 0x80, 0x80, 0x80, 0x80, 0x00}};
         },
         "libraryName", "goes past five bytes"},
        {"a library name over the limit",
         [](StreamBuilder& s) { s.libraryName.assign(kMaxLibraryNameBytes + 1, 'x'); },
         "libraryName", "1025 bytes long, more than the 1024"},
        {"a library name that is not UTF-8", [](StreamBuilder& s) { s.libraryName = "Lib\xc3("; },
         "libraryName", "not UTF-8"},
        {"no class record", [](StreamBuilder& s) { s.classRecord = 4; }, "classRecord",
         "found another record type (type 4)"},
        {"an object that is not the root", [](StreamBuilder& s) { s.objectId = 3; }, "objectId",
         "object id is 3, not the header's root id 1"},
        {"another class", [](StreamBuilder& s) { s.className = "Owner+Other"; }, "className",
         "the class is \"Owner+Other\", not \"Owner+Thing\""},
        {"a class name cut short", [](StreamBuilder& s) { s.className = "Owner"; }, "className",
         "not \"Owner+Thing\""},
        {"a member more",
         [](StreamBuilder& s) {
             s.members.push_back({"extra", 0, 8, {0, 0, 0, 0}});
         },
         "memberCount", "has 3 members, not 2"},
        {"a negative member count", [](StreamBuilder& s) { s.memberCount = -1; }, "memberCount",
         "has -1 members"},
        {"an unknown member", [](StreamBuilder& s) { s.members[1].name = "flags"; }, "memberName1",
         "member 2 is \"flags\", which the class does not have"},
        {"a member twice", [](StreamBuilder& s) { s.members[1].name = "count"; }, "memberName1",
         "\"count\" is listed twice"},
        {"a member that is not a primitive", [](StreamBuilder& s) { s.members[1].binaryType = 1; },
         "binaryType1", "\"flag\" is not a primitive (binary type 1)"},
        {"a member of another type", [](StreamBuilder& s) { s.members[0].primitiveType = 9; },
         "primitiveType0", "\"count\" is another primitive type (type 9), not Int32 (type 8)"},
        {"an Int32 where a Boolean is", [](StreamBuilder& s) { s.members[1].primitiveType = 8; },
         "primitiveType1", "\"flag\" is Int32 (type 8), not Boolean (type 1)"},
        {"a class in an undeclared library", [](StreamBuilder& s) { s.classLibraryId = 9; },
         "classLibraryId", "library 9, but the stream declares library 2"},
        {"a Boolean of 2", [](StreamBuilder& s) { s.members[1].value = {2}; }, "value1",
         "\"flag\" is 2, not a Boolean"},
        {"no message end", [](StreamBuilder& s) { s.endRecord.reset(); }, "end",
         "the file ends where the message end record should start"},
        {"another record for the end", [](StreamBuilder& s) { s.endRecord = 12; }, "end",
         "expected the message end record (type 11)"},
        {"bytes after the end",
         [](StreamBuilder& s) {
             s.trailing = {0, 0, 0};
         },
         "trailing", "3 bytes follow the message end"},
    };
    for (const Case& c : cases) {
        StreamBuilder stream;
        c.change(stream);
        const ReadResult result = Read(stream.Bytes());
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.fault.offset, stream.OffsetOf(c.field)) << c.name;
        EXPECT_NE(result.fault.message.find(c.message), std::string::npos)
            << c.name << ": " << result.fault.message;
    }
}

TEST(NrbfReaderTest, RefusesEveryTruncationWhereItEnds) {
    const std::vector<std::uint8_t> whole = StreamBuilder{}.Bytes();
    for (size_t length = 0; length < whole.size(); ++length) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + length);
        const ReadResult result = Read(cut);
        ASSERT_FALSE(result.ok()) << length << " bytes";
        EXPECT_NE(result.fault.message.find("the file ends"), std::string::npos)
            << length << " bytes: " << result.fault.message;
        EXPECT_LE(result.fault.offset, length) << length << " bytes";
    }
}

TEST(NrbfReaderTest, QuotesForeignNamesShortAndPrintable) {
    StreamBuilder stream;
    stream.className = std::string("\x01\"Evil\"\n") + std::string(100, 'A');
    const ReadResult result = Read(stream.Bytes());
    ASSERT_FALSE(result.ok());
    EXPECT_NE(
        result.fault.message.find("\"\\x01\\x22Evil\\x22\\x0a" + std::string(56, 'A') + "...\""),
        std::string::npos)
        << result.fault.message;
}

}  // namespace
}  // namespace engine::serial
