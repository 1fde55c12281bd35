#include "engine/input/TiltEmulator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {
namespace {

/// True when an analog device moved far enough from its reference to count as used. Coming
/// back to rest never does: letting go of a stick must not take the steering from the keys.
bool Used(float value, float reference, float threshold) {
    return value != 0.0f && std::fabs(value - reference) > threshold;
}

}  // namespace

void TiltEmulator::Update(float dt, const Sources& sources) {
    const bool invert = settings_.invert;
    const float sign = invert ? -1.0f : 1.0f;
    const DeviceSteering padDefault{settings_.sensitivity, settings_.deadZone};
    const DeviceSteering mouseSteering =
        settings_.mouse.value_or(DeviceSteering{settings_.sensitivity, 0.0f});

    stick_.value =
        sign * Shape(sources.stick, sources.stickSteering ? *sources.stickSteering : padDefault,
                     settings_.curve);
    mouse_.value = sources.mouse
                       ? sign * Shape(std::clamp(*sources.mouse, 0.0f, 1.0f) * 2.0f - 1.0f,
                                      mouseSteering, settings_.curve)
                       : 0.0f;
    sensor_.value =
        sources.sensor ? sign * Shape(*sources.sensor, settings_.sensor, settings_.curve) : 0.0f;

    const int direction = std::clamp(sources.keyDirection, -1, 1);
    Steering used;
    used.keys = direction != 0 && direction != lastKeyDirection_;
    used.stick = Used(stick_.value, stick_.reference, kStickMove);
    used.mouse = sources.mouse && Used(mouse_.value, mouse_.reference, kMouseMove);
    used.sensor = sources.sensor && Used(sensor_.value, sensor_.reference, kSensorMove);
    lastKeyDirection_ = direction;
    if (used.keys || used.stick || used.mouse || used.sensor) steering_ = used;
    steering_.mouse = steering_.mouse && sources.mouse;
    steering_.sensor = steering_.sensor && sources.sensor;

    // A device that steers carries its reference along; one that does not keeps the place
    // where it was left.
    if (steering_.stick) stick_.reference = stick_.value;
    if (steering_.mouse) mouse_.reference = mouse_.value;
    if (steering_.sensor) sensor_.reference = sensor_.value;

    const float target = steering_.keys ? static_cast<float>(direction) : 0.0f;
    const float rate = (target == 0.0f ? settings_.returnRate : settings_.keyRate) *
                       std::max(settings_.keySensitivity, 0.0f);
    keyTilt_ = math::MoveTowards(keyTilt_, target, rate * dt);
    value_ = std::clamp(keyTilt_ + Analogs(), -1.0f, 1.0f);
}

float TiltEmulator::Analogs() const {
    return (steering_.stick ? stick_.value : 0.0f) + (steering_.mouse ? mouse_.value : 0.0f) +
           (steering_.sensor ? sensor_.value : 0.0f);
}

float TiltEmulator::ApplyDeadZone(float stick, float deadZone) {
    const float magnitude = std::min(std::fabs(stick), 1.0f);
    if (magnitude <= deadZone || deadZone >= 1.0f) return 0.0f;
    return std::copysign((magnitude - deadZone) / (1.0f - deadZone), stick);
}

float TiltEmulator::Shape(float deflection, const DeviceSteering& device, TiltCurve curve) {
    float shaped = ApplyDeadZone(deflection, device.deadZone);
    if (curve == TiltCurve::Progressive) shaped *= std::fabs(shaped);
    return shaped * device.sensitivity;
}

}  // namespace engine
