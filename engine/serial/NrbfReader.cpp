#include "engine/serial/NrbfReader.h"

#include <string_view>

#include "engine/serial/RecordType.h"
#include "engine/serial/StreamText.h"

namespace engine::serial {
namespace {

std::string Number(long long value) {
    return std::to_string(value);
}

/// The bytes of a stream, read front to back; the first fault stops everything after it.
class Cursor {
  public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    size_t offset() const { return offset_; }
    size_t left() const { return bytes_.size() - offset_; }
    const ReadFault& fault() const { return fault_; }

    bool Fail(size_t at, std::string message) {
        fault_ = {at, std::move(message)};
        return false;
    }

    bool Byte(std::uint8_t& out, std::string_view what) {
        if (!Need(1, what)) return false;
        out = bytes_[offset_++];
        return true;
    }

    bool Int32(std::int32_t& out, std::string_view what) {
        if (!Need(4, what)) return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
        offset_ += 4;
        out = static_cast<std::int32_t>(bits);
        return true;
    }

    /// The record's type byte, which must be the one expected here.
    bool Record(RecordType expected) {
        const auto code = static_cast<std::uint8_t>(expected);
        if (left() == 0)
            return Fail(offset_, "the file ends where the " + std::string(RecordTypeName(code)) +
                                     " record should start");
        const size_t at = offset_;
        const std::uint8_t found = bytes_[offset_++];
        if (found == code) return true;
        return Fail(at, "expected the " + std::string(RecordTypeName(code)) + " record (type " +
                            Number(code) + "), found " + RecordTypeName(found) + " (type " +
                            Number(found) + ")");
    }

    /// A length-prefixed string: up to five bytes of seven length bits each, low bits first,
    /// the high bit saying another byte follows; the fifth holds only the top three bits.
    /// The view points into the stream.
    bool String(std::string_view& out, std::string_view what) {
        const size_t at = offset_;
        std::uint32_t length = 0;
        for (int i = 0; i < 5; ++i) {
            std::uint8_t part = 0;
            if (!Byte(part, what)) return false;
            if (i == 4 && part > 0x07)
                return Fail(at, "the length prefix of " + std::string(what) +
                                    " goes past five bytes or 2^31 - 1");
            length |= std::uint32_t{part & 0x7fu} << (7 * i);
            if (!(part & 0x80)) break;
        }
        if (length > left())
            return Fail(at, "the file ends inside " + std::string(what) + ": it is said to be " +
                                Number(length) + " bytes long, but " + Number(left()) +
                                " bytes are left");
        out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return true;
    }

  private:
    bool Need(size_t count, std::string_view what) {
        if (left() >= count) return true;
        return Fail(offset_, "the file ends inside " + std::string(what) + ": " + Number(count) +
                                 " bytes needed, " + Number(left()) + " left");
    }

    std::span<const std::uint8_t> bytes_;
    size_t offset_ = 0;
    ReadFault fault_;
};

class ObjectReader {
  public:
    ObjectReader(std::span<const std::uint8_t> bytes, const ClassLayout& expected)
        : in_(bytes), expected_(expected) {}

    ReadResult Read() {
        if (Header() && Library() && ClassInfo() && MemberTypes() && Values() && End())
            return {std::move(object_), {}};
        return {std::nullopt, in_.fault()};
    }

  private:
    bool Header() {
        if (!in_.Record(RecordType::SerializedStreamHeader)) return false;
        size_t at = in_.offset();
        if (!in_.Int32(rootId_, "the root id")) return false;
        if (rootId_ <= 0)
            return in_.Fail(at, "the root id is " + Number(rootId_) +
                                    "; a stream of one object has a positive one");
        at = in_.offset();
        std::int32_t headerId = 0;
        if (!in_.Int32(headerId, "the header id")) return false;
        if (headerId != kNoHeaders)
            return in_.Fail(at, "the header id is " + Number(headerId) +
                                    ": the stream carries headers, which a single object has not");
        at = in_.offset();
        std::int32_t major = 0;
        std::int32_t minor = 0;
        if (!in_.Int32(major, "the major version") || !in_.Int32(minor, "the minor version"))
            return false;
        if (major != kMajorVersion || minor != kMinorVersion)
            return in_.Fail(at, "the format version is " + Number(major) + "." + Number(minor) +
                                    "; only 1.0 exists");
        return true;
    }

    bool Library() {
        if (!in_.Record(RecordType::BinaryLibrary)) return false;
        size_t at = in_.offset();
        if (!in_.Int32(libraryId_, "the library id")) return false;
        if (libraryId_ <= 0)
            return in_.Fail(at, "the library id is " + Number(libraryId_) + ", not positive");
        at = in_.offset();
        std::string_view name;
        if (!in_.String(name, "the library name")) return false;
        if (name.size() > kMaxLibraryNameBytes)
            return in_.Fail(at, "the library name is " + Number(name.size()) +
                                    " bytes long, more than the " + Number(kMaxLibraryNameBytes) +
                                    " a library name can be here");
        if (!IsWellFormedUtf8(name)) return in_.Fail(at, "the library name is not UTF-8 text");
        object_.libraryName = name;
        return true;
    }

    bool ClassInfo() {
        if (!in_.Record(RecordType::ClassWithMembersAndTypes)) return false;
        size_t at = in_.offset();
        std::int32_t objectId = 0;
        if (!in_.Int32(objectId, "the object id")) return false;
        if (objectId != rootId_)
            return in_.Fail(at, "the object id is " + Number(objectId) +
                                    ", not the header's root id " + Number(rootId_));
        at = in_.offset();
        std::string_view className;
        if (!in_.String(className, "the class name")) return false;
        if (className != expected_.name)
            return in_.Fail(
                at, "the class is " + Quoted(className) + ", not " + Quoted(expected_.name));
        at = in_.offset();
        std::int32_t count = 0;
        if (!in_.Int32(count, "the member count")) return false;
        if (count < 0 || static_cast<size_t>(count) != expected_.members.size())
            return in_.Fail(at, "the class has " + Number(count) + " members, not " +
                                    Number(expected_.members.size()));
        return MemberNames();
    }

    /// Each expected member once, in whatever order the writer listed them.
    bool MemberNames() {
        const size_t count = expected_.members.size();
        order_.assign(count, count);
        std::vector<bool> seen(count, false);
        for (size_t i = 0; i < count; ++i) {
            const size_t at = in_.offset();
            std::string_view name;
            if (!in_.String(name, "the name of member " + Number(i + 1))) return false;
            size_t index = 0;
            while (index < count && expected_.members[index].name != name) ++index;
            if (index == count)
                return in_.Fail(at, "member " + Number(i + 1) + " is " + Quoted(name) +
                                        ", which the class does not have");
            if (seen[index]) return in_.Fail(at, "member " + Quoted(name) + " is listed twice");
            seen[index] = true;
            order_[i] = index;
        }
        return true;
    }

    bool MemberTypes() {
        for (size_t index : order_) {
            const size_t at = in_.offset();
            const MemberLayout& member = expected_.members[index];
            std::uint8_t binaryType = 0;
            if (!in_.Byte(binaryType, "the binary type of " + Quoted(member.name))) return false;
            if (binaryType != kPrimitiveBinaryType)
                return in_.Fail(at, Quoted(member.name) + " is not a primitive (binary type " +
                                        Number(binaryType) + ")");
        }
        for (size_t index : order_) {
            const size_t at = in_.offset();
            const MemberLayout& member = expected_.members[index];
            std::uint8_t type = 0;
            if (!in_.Byte(type, "the primitive type of " + Quoted(member.name))) return false;
            const auto wanted = static_cast<std::uint8_t>(member.type);
            if (type != wanted)
                return in_.Fail(at, Quoted(member.name) + " is " + PrimitiveTypeName(type) +
                                        " (type " + Number(type) + "), not " +
                                        PrimitiveTypeName(wanted) + " (type " + Number(wanted) +
                                        ")");
        }
        const size_t at = in_.offset();
        std::int32_t classLibrary = 0;
        if (!in_.Int32(classLibrary, "the class's library id")) return false;
        if (classLibrary != libraryId_)
            return in_.Fail(at, "the class is in library " + Number(classLibrary) +
                                    ", but the stream declares library " + Number(libraryId_));
        return true;
    }

    bool Values() {
        object_.values.assign(expected_.members.size(), MemberValue{});
        for (size_t index : order_) {
            const MemberLayout& member = expected_.members[index];
            const std::string what = "the value of " + Quoted(member.name);
            const size_t at = in_.offset();
            if (member.type == PrimitiveType::Boolean) {
                std::uint8_t flag = 0;
                if (!in_.Byte(flag, what)) return false;
                if (flag > 1)
                    return in_.Fail(at, what + " is " + Number(flag) + ", not a Boolean (0 or 1)");
                object_.values[index] = flag == 1;
            } else {
                std::int32_t number = 0;
                if (!in_.Int32(number, what)) return false;
                object_.values[index] = number;
            }
        }
        return true;
    }

    bool End() {
        if (!in_.Record(RecordType::MessageEnd)) return false;
        if (in_.left() > 0)
            return in_.Fail(in_.offset(),
                            Number(in_.left()) + " bytes follow the message end record");
        return true;
    }

    Cursor in_;
    const ClassLayout& expected_;
    std::int32_t rootId_ = 0;
    std::int32_t libraryId_ = 0;
    std::vector<size_t> order_;  ///< layout index of each member, in the file's order
    SerializedObject object_;
};

}  // namespace

ReadResult ReadObject(std::span<const std::uint8_t> bytes, const ClassLayout& expected) {
    return ObjectReader(bytes, expected).Read();
}

}  // namespace engine::serial
