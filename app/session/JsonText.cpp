#include "app/session/JsonText.h"

namespace tiltride {

std::string ToJsonText(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tiltride
