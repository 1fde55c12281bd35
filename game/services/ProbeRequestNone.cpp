// The browser build has no request of its own to make: the page it runs in would need the
// probe's site to allow it. The probe finds no connection.

#include "game/services/ProbeRequest.h"

namespace game {

ProbeResponse FetchProbePage(const std::string&, std::chrono::milliseconds, std::size_t) {
    return {};
}

}  // namespace game
