#include "engine/input/DeviceMotionTilt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kStandardGravity = 9.80665f;
}

std::optional<float> TiltFromDeviceMotion(const glm::vec3& accelerationIncludingGravity,
                                          int screenAngle) {
    const float ax = accelerationIncludingGravity.x;
    const float ay = accelerationIncludingGravity.y;
    if (!std::isfinite(ax) || !std::isfinite(ay)) return std::nullopt;
    // The screen's right in device axes: turned counterclockwise by the angle, the screen's
    // right is the device's bottom edge (90) or its top (270).
    const float radians = static_cast<float>(screenAngle) * std::numbers::pi_v<float> / 180.0f;
    const float alongRight = ax * std::cos(radians) - ay * std::sin(radians);
    // The reading pushes back against gravity; the pull is its opposite.
    return std::clamp(-alongRight / kStandardGravity, -1.0f, 1.0f);
}

}  // namespace engine
