#pragma once
// Reads one object of a known class with primitive members from an MS-NRBF stream, and
// nothing else: a file that is not exactly that is refused with the first fault and its
// byte offset, so a damaged or foreign file is never half understood.
//
// What the format lets a writer choose for such a stream is accepted: any positive root,
// object and library ids that agree with each other, any library name (UTF-8, at most
// kMaxLibraryNameBytes), the members in any order, and length prefixes in any of the
// format's encodings. Everything else is checked: each record's type and order, the version
// 1.0, the class name, the member count, names and types, Booleans of 0 or 1, and that the
// stream ends with the message end and no byte after it.
//
// Bounded by construction: it reads only inside the bytes given, checks every length
// against the bytes left before using it, and allocates only the library name (bounded)
// and the values (one per member of the expected layout).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/serial/ClassLayout.h"

namespace engine::serial {

inline constexpr std::size_t kMaxLibraryNameBytes = 1024;

struct ReadFault {
    std::size_t offset = 0;  ///< where in the stream the faulty field starts
    std::string message;     ///< what is wrong there, for the log
};

struct SerializedObject {
    std::string libraryName;
    std::vector<MemberValue> values;  ///< in the layout's member order, whatever the file's
};

struct ReadResult {
    std::optional<SerializedObject> object;  ///< set only when the whole stream is good
    ReadFault fault;                         ///< the first fault otherwise

    bool ok() const { return object.has_value(); }
};

ReadResult ReadObject(std::span<const std::uint8_t> bytes, const ClassLayout& expected);

}  // namespace engine::serial
