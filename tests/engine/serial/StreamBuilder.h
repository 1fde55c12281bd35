#pragma once
// A stream of one "Owner+Thing" object (members "count", Int32, and "flag", Boolean) laid
// out field by field, every field open to change, so a test can write the damaged and
// foreign shapes a real writer never would. Bytes() records where each field starts.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/ClassLayout.h"

namespace engine::serial::test {

/// The layout the streams below are of.
const ClassLayout& ThingLayout();

struct StreamMember {
    std::string name;
    std::uint8_t binaryType = 0;
    std::uint8_t primitiveType;
    std::vector<std::uint8_t> value;  ///< the raw value bytes
};

struct StreamBuilder {
    std::uint8_t headerRecord = 0;
    std::int32_t rootId = 1;
    std::int32_t headerId = -1;
    std::int32_t majorVersion = 1;
    std::int32_t minorVersion = 0;
    std::uint8_t libraryRecord = 12;
    std::int32_t libraryId = 2;
    std::string libraryName = "Lib";
    /// Replaces the library name's length prefix when set (the name's bytes still follow).
    std::optional<std::vector<std::uint8_t>> libraryNamePrefix;
    std::uint8_t classRecord = 5;
    std::int32_t objectId = 1;
    std::string className = "Owner+Thing";
    std::optional<std::int32_t> memberCount;  ///< the member list's size unless set
    std::vector<StreamMember> members{
        {"count", 0, 8, {0xfe, 0xff, 0xff, 0xff}},  // -2
        {"flag", 0, 1, {1}},
    };
    std::int32_t classLibraryId = 2;
    std::optional<std::uint8_t> endRecord = 11;  ///< none: the stream stops before it
    std::vector<std::uint8_t> trailing;

    std::vector<std::uint8_t> Bytes();
    /// Where Bytes() put the field: "rootId", "libraryName", "className", "memberCount",
    /// "memberName0", "binaryType1", "primitiveType0", "classLibraryId", "value1", "end"...
    std::size_t OffsetOf(const std::string& field) const { return offsets_.at(field); }

  private:
    std::map<std::string, std::size_t> offsets_;
};

}  // namespace engine::serial::test
