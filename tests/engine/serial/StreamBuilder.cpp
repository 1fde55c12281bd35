#include "StreamBuilder.h"

namespace engine::serial::test {
namespace {

constexpr MemberLayout kThingMembers[] = {
    {"count", PrimitiveType::Int32},
    {"flag", PrimitiveType::Boolean},
};

class Out {
  public:
    Out(std::vector<std::uint8_t>& bytes, std::map<std::string, std::size_t>& offsets)
        : bytes_(bytes), offsets_(offsets) {}

    Out& At(const std::string& field) {
        offsets_[field] = bytes_.size();
        return *this;
    }
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Raw(const std::vector<std::uint8_t>& raw) {
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
    }
    void Int32(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
    }
    void String(const std::string& text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            Byte(static_cast<std::uint8_t>((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
            length >>= 7;
        } while (length);
        Raw(std::vector<std::uint8_t>(text.begin(), text.end()));
    }

  private:
    std::vector<std::uint8_t>& bytes_;
    std::map<std::string, std::size_t>& offsets_;
};

}  // namespace

const ClassLayout& ThingLayout() {
    static const ClassLayout layout{"Owner+Thing", kThingMembers};
    return layout;
}

std::vector<std::uint8_t> StreamBuilder::Bytes() {
    std::vector<std::uint8_t> bytes;
    offsets_.clear();
    Out out(bytes, offsets_);
    out.At("headerRecord").Byte(headerRecord);
    out.At("rootId").Int32(rootId);
    out.At("headerId").Int32(headerId);
    out.At("majorVersion").Int32(majorVersion);
    out.At("minorVersion").Int32(minorVersion);
    out.At("libraryRecord").Byte(libraryRecord);
    out.At("libraryId").Int32(libraryId);
    if (libraryNamePrefix) {
        out.At("libraryName").Raw(*libraryNamePrefix);
        out.Raw(std::vector<std::uint8_t>(libraryName.begin(), libraryName.end()));
    } else {
        out.At("libraryName").String(libraryName);
    }
    out.At("classRecord").Byte(classRecord);
    out.At("objectId").Int32(objectId);
    out.At("className").String(className);
    out.At("memberCount").Int32(memberCount.value_or(static_cast<std::int32_t>(members.size())));
    for (size_t i = 0; i < members.size(); ++i)
        out.At("memberName" + std::to_string(i)).String(members[i].name);
    for (size_t i = 0; i < members.size(); ++i)
        out.At("binaryType" + std::to_string(i)).Byte(members[i].binaryType);
    for (size_t i = 0; i < members.size(); ++i)
        out.At("primitiveType" + std::to_string(i)).Byte(members[i].primitiveType);
    out.At("classLibraryId").Int32(classLibraryId);
    for (size_t i = 0; i < members.size(); ++i)
        out.At("value" + std::to_string(i)).Raw(members[i].value);
    out.At("end");
    if (endRecord) out.Byte(*endRecord);
    out.At("trailing").Raw(trailing);
    return bytes;
}

}  // namespace engine::serial::test
