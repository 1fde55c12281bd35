#pragma once
// The phone's sideways tilt from a browser's device-motion reading. The reading is in the
// device's own axes (x to the right of the screen held upright, y to its top, m/s², including
// gravity, which reads +9.81 upwards); the game steers by the tilt across the screen as it is
// shown, so a phone held in landscape either way round steers the same.

#include <optional>

#include <glm/vec3.hpp>

namespace engine {

/// accelerationIncludingGravity as the browser gives it; screenAngle the screen's
/// orientation angle in degrees (0 upright, 90 turned counterclockwise, 180, 270 or -90).
/// Returns the tilt the game reads, -1..1: gravity's pull towards the screen's right in g,
/// so the right side down steers right. Nothing when the reading is not a number.
std::optional<float> TiltFromDeviceMotion(const glm::vec3& accelerationIncludingGravity,
                                          int screenAngle);

}  // namespace engine
