#pragma once
// The record kinds and fixed values of the format that our records use, shared by the
// reader and the writer. Numbers are the format's own.

#include <cstdint>

namespace engine::serial {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

/// "serialization header", "binary library", ...; "another record type" for one we do not read.
const char* RecordTypeName(std::uint8_t code);

inline constexpr std::uint8_t kPrimitiveBinaryType = 0;  ///< a member's value is written inline
inline constexpr std::int32_t kNoHeaders = -1;           ///< header id of a stream without headers
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

}  // namespace engine::serial
