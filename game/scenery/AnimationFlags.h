#pragma once
// The animator parameters the roadside figures and the rider's hands are driven by.

#include <string_view>

namespace game::anim_flag {

inline constexpr std::string_view AllowWalk = "AllowWalk";      ///< a pedestrian walks
inline constexpr std::string_view AllowIdle = "AllowIdle";      ///< a pedestrian stands
inline constexpr std::string_view AllowFright = "AllowFright";  ///< a pedestrian is frightened
inline constexpr std::string_view AllowAttack = "AllowAttack";  ///< the warrior attacks
inline constexpr std::string_view StartRun = "StartRun";        ///< the lion runs off
/// The rider's left hand changes gear; the rider sets it, the hand's clip clears it.
inline constexpr std::string_view StartGearChange = "StartGearChange";

}  // namespace game::anim_flag
