#pragma once
// What the player does on a ride, each bound to keys and gamepad buttons or axes.

#include <array>
#include <cstddef>
#include <string_view>

namespace game::controls {

enum class RideAction { Throttle, Brake, SteerLeft, SteerRight, Horn, Wheelie, Pause };

inline constexpr size_t kRideActionCount = 7;
inline constexpr std::array<RideAction, kRideActionCount> kRideActions{
    RideAction::Throttle, RideAction::Brake,   RideAction::SteerLeft, RideAction::SteerRight,
    RideAction::Horn,     RideAction::Wheelie, RideAction::Pause};

/// The action as its settings keys name it: "Throttle", "SteerLeft"...
std::string_view ActionName(RideAction action);
/// As the Controls page shows it: "Throttle", "Steer left"...
std::string_view ActionLabel(RideAction action);

}  // namespace game::controls
