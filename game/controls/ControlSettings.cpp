#include "game/controls/ControlSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/PlatformInput.h"
#include "engine/store/SettingsStore.h"
#include "game/controls/ControlBindings.h"
#include "game/core/SettingsKeys.h"

namespace game::controls {
namespace {

// Past ten times, a hair of stick would throw the bike across the road; below zero the
// steering would turn round.
constexpr float kMinSensitivity = 0.0f;
constexpr float kMaxSensitivity = 10.0f;
constexpr float kMaxAngle = 90.0f;

/// A float setting that must lie within [minimum, maximum]; any other stored value is logged
/// and the fallback used, so a hand-edited store cannot steer the rider off the road's
/// arithmetic.
float Ranged(const FloatKey& key, float minimum, float maximum, float fallback) {
    if (!key.Exists()) return fallback;
    const float value = key.Get();
    if (value >= minimum && value <= maximum) return value;
    engine::Log::Warning("Setting \"" + key.name() + "\" is " + std::to_string(value) +
                         ", outside " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                         "; using " + std::to_string(fallback));
    return fallback;
}

float Sensitivity(const FloatKey& key, float fallback) {
    return Ranged(key, kMinSensitivity, kMaxSensitivity, fallback);
}

float DeadZone(const FloatKey& key, float fallback) {
    return Ranged(key, 0.0f, 1.0f, fallback);
}

/// The stick's and mouse's shared defaults, from the first keys the desktop had.
engine::DeviceSteering SharedDefaults() {
    const engine::TiltSettings defaults;
    return {Sensitivity(keys::DesktopTiltSensitivity, defaults.sensitivity),
            DeadZone(keys::DesktopTiltDeadZone, defaults.deadZone)};
}

bool Flag(const IntKey& key, bool fallback) {
    return key.Exists() ? key.Get() != 0 : fallback;
}

}  // namespace

engine::TiltSettings LoadControls() {
    ActiveBindings() = ControlBindings::Load(engine::SettingsStore::Current());
    engine::TiltSettings tilt;
    const engine::DeviceSteering shared = SharedDefaults();
    tilt.sensitivity = shared.sensitivity;
    tilt.deadZone = shared.deadZone;
    tilt.mouseTilt = Flag(keys::DesktopMouseTilt, tilt.mouseTilt);
    tilt.keySensitivity = StoredSteering(SteeringDevice::Keys).sensitivity;
    tilt.mouse = StoredSteering(SteeringDevice::Mouse);
    tilt.sensor = StoredSteering(SteeringDevice::Sensor);
    tilt.curve = keys::ControlsTiltCurve.Get() == 1 ? engine::TiltCurve::Progressive
                                                    : engine::TiltCurve::Linear;
    tilt.invert = Flag(keys::ControlsInvertSteering, false);
    tilt.sensorSteering = Flag(keys::ControlsSensorSteering, engine::kSensorSteersByDefault);
    const float neutral = Ranged(keys::ControlsSensorNeutralAngle, -kMaxAngle, kMaxAngle,
                                 tilt.calibration.neutralAngle);
    const float full = Ranged(keys::ControlsSensorFullTiltAngle, -kMaxAngle, kMaxAngle,
                              tilt.calibration.fullTiltAngle);
    if (engine::TiltCalibration::Usable(neutral, full)) tilt.calibration = {neutral, full};
    ActiveBindings().ApplySteerKeys(tilt);
    return tilt;
}

void ApplyControls() {
    engine::PlatformInput* input = engine::PlatformInput::Current();
    if (!input) return;
    input->SetTiltSettings(LoadControls());
    for (const engine::Gamepads::Pad& pad : input->gamepads().pads())
        input->gamepads().SetSteering(pad.guid, StoredSteering(SteeringDevice::Pad, pad.guid));
}

void InstallPadSteering(engine::PlatformInput& input) {
    input.gamepads().SetSteeringLookup([](std::string_view guid) {
        return std::optional<engine::DeviceSteering>(StoredSteering(SteeringDevice::Pad, guid));
    });
}

engine::DeviceSteering StoredSteering(SteeringDevice device, std::string_view padGuid) {
    const engine::DeviceSteering shared = SharedDefaults();
    switch (device) {
        case SteeringDevice::Keys:
            return {Sensitivity(keys::ControlsKeySensitivity, 1.0f), 0.0f};
        case SteeringDevice::Mouse:
            return {Sensitivity(keys::ControlsMouseSensitivity, shared.sensitivity),
                    DeadZone(keys::ControlsMouseDeadZone, 0.0f)};
        case SteeringDevice::Pad:
            return {Sensitivity(keys::ControlsPadSensitivityKey(padGuid), shared.sensitivity),
                    DeadZone(keys::ControlsPadDeadZoneKey(padGuid), shared.deadZone)};
        case SteeringDevice::Sensor:
            return {Sensitivity(keys::ControlsSensorSensitivity, 1.0f),
                    DeadZone(keys::ControlsSensorDeadZone, 0.0f)};
    }
    return {};
}

void StoreSteering(SteeringDevice device, const engine::DeviceSteering& steering,
                   std::string_view padGuid) {
    switch (device) {
        case SteeringDevice::Keys:
            keys::ControlsKeySensitivity.Set(steering.sensitivity);
            break;
        case SteeringDevice::Mouse:
            keys::ControlsMouseSensitivity.Set(steering.sensitivity);
            keys::ControlsMouseDeadZone.Set(steering.deadZone);
            break;
        case SteeringDevice::Pad:
            keys::ControlsPadSensitivityKey(padGuid).Set(steering.sensitivity);
            keys::ControlsPadDeadZoneKey(padGuid).Set(steering.deadZone);
            break;
        case SteeringDevice::Sensor:
            keys::ControlsSensorSensitivity.Set(steering.sensitivity);
            keys::ControlsSensorDeadZone.Set(steering.deadZone);
            break;
    }
    ApplyControls();
}

void StoreBinding(RideAction action, size_t slot) {
    ActiveBindings().Save(action, slot, engine::SettingsStore::Current());
    ApplyControls();
}

void StoreAllBindings() {
    ActiveBindings().SaveAll(engine::SettingsStore::Current());
    ApplyControls();
}

void StoreOption(const IntKey& key, int value) {
    key.Set(value);
    ApplyControls();
}

bool StoreCalibration(float neutralAngle, float fullTiltAngle) {
    if (!engine::TiltCalibration::Usable(neutralAngle, fullTiltAngle)) return false;
    keys::ControlsSensorNeutralAngle.Set(neutralAngle);
    keys::ControlsSensorFullTiltAngle.Set(fullTiltAngle);
    ApplyControls();
    return true;
}

bool RumbleOn() {
    return keys::ControlsRumble.Get() != 0;
}

}  // namespace game::controls
