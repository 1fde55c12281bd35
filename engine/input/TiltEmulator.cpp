#include "engine/input/TiltEmulator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {

void TiltEmulator::Update(float dt, const Sources& sources) {
    const float target = static_cast<float>(std::clamp(sources.keyDirection, -1, 1));
    const float rate = target == 0.0f ? settings_.returnRate : settings_.keyRate;
    keyTilt_ = math::MoveTowards(keyTilt_, target, rate * dt);

    float analog = ApplyDeadZone(sources.stick, settings_.deadZone);
    if (sources.mouse)
        analog += std::clamp(*sources.mouse, 0.0f, 1.0f) * 2.0f - 1.0f;
    value_ = std::clamp(keyTilt_ + analog * settings_.sensitivity, -1.0f, 1.0f);
}

float TiltEmulator::ApplyDeadZone(float stick, float deadZone) {
    const float magnitude = std::min(std::fabs(stick), 1.0f);
    if (magnitude <= deadZone || deadZone >= 1.0f)
        return 0.0f;
    return std::copysign((magnitude - deadZone) / (1.0f - deadZone), stick);
}

}  // namespace engine
