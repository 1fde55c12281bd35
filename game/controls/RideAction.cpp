#include "game/controls/RideAction.h"

namespace game::controls {
namespace {

struct Names {
    std::string_view stored, shown;
};
constexpr std::array<Names, kRideActionCount> kNames{{
    {"Throttle", "Throttle"},
    {"Brake", "Brake"},
    {"SteerLeft", "Steer left"},
    {"SteerRight", "Steer right"},
    {"Horn", "Horn"},
    {"Wheelie", "Wheelie"},
    {"Pause", "Pause"},
}};

}  // namespace

std::string_view ActionName(RideAction action) {
    return kNames[static_cast<size_t>(action)].stored;
}

std::string_view ActionLabel(RideAction action) {
    return kNames[static_cast<size_t>(action)].shown;
}

}  // namespace game::controls
