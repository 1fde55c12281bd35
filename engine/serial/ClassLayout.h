#pragma once
// The shape of one serialized class: its name and its members, each a primitive of a known
// type. The reader checks a file against it and the writer lays a record out by it. Only
// the primitives our records hold are here; their numbers are the format's own type codes.

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace engine::serial {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,  ///< one byte, 0 false, 1 true
    Int32 = 8,    ///< four bytes, little-endian, two's complement
};

/// "Boolean", "Int32"; "another primitive type" for a code we do not read.
const char* PrimitiveTypeName(std::uint8_t code);

struct MemberLayout {
    std::string_view name;
    PrimitiveType type;
};

struct ClassLayout {
    std::string_view name;                  ///< as written, e.g. "Owner+Nested" for a nested class
    std::span<const MemberLayout> members;  ///< in the order the writer lays them out
};

/// One member's value; the alternative follows the member's PrimitiveType.
using MemberValue = std::variant<bool, std::int32_t>;

}  // namespace engine::serial
