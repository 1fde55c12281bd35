#include "engine/serial/RecordType.h"

namespace engine::serial {

const char* RecordTypeName(std::uint8_t code) {
    switch (static_cast<RecordType>(code)) {
        case RecordType::SerializedStreamHeader:
            return "serialization header";
        case RecordType::ClassWithMembersAndTypes:
            return "class with members and types";
        case RecordType::MessageEnd:
            return "message end";
        case RecordType::BinaryLibrary:
            return "binary library";
    }
    return "another record type";
}

}  // namespace engine::serial
