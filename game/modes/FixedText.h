#pragma once

#include <string>

namespace game {

/// value with exactly this many decimals, halves rounded away from zero ("12.3" for 12.25
/// and 1, "99" for 98.5 and 0): how the HUD prints speed, distance and clocks.
std::string FixedText(float value, int decimals);

}  // namespace game
