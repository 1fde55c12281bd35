#include "engine/serial/NrbfWriter.h"

#include <stdexcept>
#include <string>

#include "engine/serial/RecordType.h"

namespace engine::serial {
namespace {

class ByteSink {
  public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
    }
    /// The length in the format's 7-bits-a-byte prefix, then the UTF-8 bytes.
    void String(std::string_view text) {
        if (text.size() > 0x7fffffffu) throw std::invalid_argument("string too long to write");
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7f);
            length >>= 7;
            Byte(length ? low | 0x80 : low);
        } while (length);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

void CheckValues(const ClassLayout& layout, std::span<const MemberValue> values) {
    if (values.size() != layout.members.size())
        throw std::invalid_argument(std::to_string(values.size()) + " values for the " +
                                    std::to_string(layout.members.size()) + " members of " +
                                    std::string(layout.name));
    for (size_t i = 0; i < values.size(); ++i) {
        const bool isBoolean = std::holds_alternative<bool>(values[i]);
        if (isBoolean != (layout.members[i].type == PrimitiveType::Boolean))
            throw std::invalid_argument("the value of " + std::string(layout.members[i].name) +
                                        " is not of the member's type");
    }
}

}  // namespace

std::vector<std::uint8_t> WriteObject(const ClassLayout& layout, std::string_view libraryName,
                                      std::span<const MemberValue> values) {
    CheckValues(layout, values);
    ByteSink out;
    out.Record(RecordType::SerializedStreamHeader);
    out.Int32(kWrittenObjectId);
    out.Int32(kNoHeaders);
    out.Int32(kMajorVersion);
    out.Int32(kMinorVersion);

    out.Record(RecordType::BinaryLibrary);
    out.Int32(kWrittenLibraryId);
    out.String(libraryName);

    out.Record(RecordType::ClassWithMembersAndTypes);
    out.Int32(kWrittenObjectId);
    out.String(layout.name);
    out.Int32(static_cast<std::int32_t>(layout.members.size()));
    for (const MemberLayout& member : layout.members) out.String(member.name);
    for (size_t i = 0; i < layout.members.size(); ++i) out.Byte(kPrimitiveBinaryType);
    for (const MemberLayout& member : layout.members)
        out.Byte(static_cast<std::uint8_t>(member.type));
    out.Int32(kWrittenLibraryId);
    for (const MemberValue& value : values) {
        if (const bool* flag = std::get_if<bool>(&value))
            out.Byte(*flag ? 1 : 0);
        else
            out.Int32(std::get<std::int32_t>(value));
    }

    out.Record(RecordType::MessageEnd);
    return out.Take();
}

}  // namespace engine::serial
