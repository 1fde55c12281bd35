#include "engine/serial/ClassLayout.h"

namespace engine::serial {

const char* PrimitiveTypeName(std::uint8_t code) {
    switch (static_cast<PrimitiveType>(code)) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Int32:
            return "Int32";
    }
    return "another primitive type";
}

}  // namespace engine::serial
