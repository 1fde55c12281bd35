#pragma once
// Writes one object of a class with primitive members as a complete MS-NRBF stream, the
// records in the order .NET's binary serializer writes them: the serialization header
// (root object 1, no headers, version 1.0), the binary library (id 2) that declares the
// class, the class with its member names and types and the values inline, and the
// message end.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/ClassLayout.h"

namespace engine::serial {

inline constexpr std::int32_t kWrittenObjectId = 1;
inline constexpr std::int32_t kWrittenLibraryId = 2;

/// The stream's bytes. values follow layout.members one for one, each of its member's type;
/// anything else is a programming error and throws std::invalid_argument.
std::vector<std::uint8_t> WriteObject(const ClassLayout& layout, std::string_view libraryName,
                                      std::span<const MemberValue> values);

}  // namespace engine::serial
