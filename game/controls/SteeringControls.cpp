#include "game/controls/SteeringControls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/PlatformInput.h"
#include "engine/input/TiltCalibration.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/SettingsKeys.h"

namespace game::controls {
namespace {

constexpr const char* kNoSensor = "No motion sensor reading";

std::string Number(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Degrees(float value) {
    return std::to_string(static_cast<int>(std::lround(value))) + "\u00b0";
}

/// Values land on their step, so a slider dragged across writes the store a few times.
float OnStep(float value, float step) {
    return std::round(value / step) * step;
}

}  // namespace

void SteeringControls::Wire() {
    sensitivitySlider->onChange = [this](float v) {
        if (!showing_) SetSensitivity(v * kMaxSensitivity);
    };
    deadZoneSlider->onChange = [this](float v) {
        if (!showing_) SetDeadZone(v * kMaxDeadZone);
    };
    const auto option = [this](engine::ui::Toggle* toggle, const IntKey& key) {
        toggle->onChange = [this, &key](bool on) {
            if (!showing_) StoreOption(key, on ? 1 : 0);
        };
    };
    option(invertToggle, keys::ControlsInvertSteering);
    option(mouseToggle, keys::DesktopMouseTilt);
    option(sensorToggle, keys::ControlsSensorSteering);
    option(rumbleToggle, keys::ControlsRumble);
    progressiveToggle->onChange = [this](bool on) {
        if (!showing_) StoreOption(keys::ControlsTiltCurve, on ? 1 : 0);
    };
}

void SteeringControls::OnEnable() {
    ListDevices();
    Show();
}

void SteeringControls::Update() {
    const engine::PlatformInput* input = engine::PlatformInput::Current();
    if (!input) return;
    if (input->gamepads().pads().size() != padsSeen_) {
        ListDevices();
        Show();
    }
    if (sensorStatus) {
        const std::optional<float> reading = input->sensorReading();
        sensorStatus->text =
            reading ? "Held at " + Degrees(engine::TiltCalibration::AngleOf(*reading)) : kNoSensor;
    }
}

void SteeringControls::ListDevices() {
    const std::string keep = devices_.empty() ? std::string() : device().guid;
    const SteeringDevice keepKind = devices_.empty() ? SteeringDevice::Keys : device().kind;
    devices_ = {{SteeringDevice::Keys, {}, "Keys"}, {SteeringDevice::Mouse, {}, "Mouse"}};
    padsSeen_ = 0;
    if (const engine::PlatformInput* input = engine::PlatformInput::Current()) {
        for (const engine::Gamepads::Pad& pad : input->gamepads().pads())
            devices_.push_back({SteeringDevice::Pad, pad.guid, pad.name});
        padsSeen_ = input->gamepads().pads().size();
    }
    devices_.push_back({SteeringDevice::Sensor, {}, "Motion sensor"});
    // The device shown stays shown while it is still there; an unplugged pad hands over to
    // the keys.
    const auto same = std::ranges::find_if(
        devices_, [&](const Device& d) { return d.kind == keepKind && d.guid == keep; });
    current_ = same == devices_.end() ? 0 : static_cast<size_t>(same - devices_.begin());
}

void SteeringControls::NextDevice(int step) {
    const auto count = static_cast<int>(devices_.size());
    current_ = static_cast<size_t>(((static_cast<int>(current_) + step) % count + count) % count);
    Show();
}

void SteeringControls::Show() {
    showing_ = true;
    const engine::DeviceSteering steering = StoredSteering(device().kind, device().guid);
    deviceLabel->text = device().name;
    sensitivitySlider->SetValue(steering.sensitivity / kMaxSensitivity);
    sensitivityValue->text = Number(steering.sensitivity);
    const bool hasDeadZone = device().kind != SteeringDevice::Keys;
    deadZoneSlider->SetValue(steering.deadZone / kMaxDeadZone);
    deadZoneValue->text = hasDeadZone ? Number(steering.deadZone) : "-";
    for (engine::ui::Selectable* control : deadZoneControls) control->SetInteractable(hasDeadZone);

    const engine::TiltSettings tilt = LoadControls();
    progressiveToggle->SetValue(tilt.curve == engine::TiltCurve::Progressive);
    linearToggle->SetValue(tilt.curve == engine::TiltCurve::Linear);
    invertToggle->SetValue(tilt.invert);
    mouseToggle->SetValue(tilt.mouseTilt);
    sensorToggle->SetValue(tilt.sensorSteering);
    rumbleToggle->SetValue(RumbleOn());
    neutralValue->text = Degrees(tilt.calibration.neutralAngle);
    fullTiltValue->text = Degrees(tilt.calibration.fullTiltAngle);
    showing_ = false;
}

void SteeringControls::Store(const engine::DeviceSteering& steering) {
    StoreSteering(device().kind, steering, device().guid);
    Show();
}

void SteeringControls::SetSensitivity(float sensitivity) {
    engine::DeviceSteering steering = StoredSteering(device().kind, device().guid);
    steering.sensitivity = std::clamp(OnStep(sensitivity, kSensitivityStep), 0.0f, 10.0f);
    Store(steering);
}

void SteeringControls::SetDeadZone(float deadZone) {
    if (device().kind == SteeringDevice::Keys) return;
    engine::DeviceSteering steering = StoredSteering(device().kind, device().guid);
    steering.deadZone = std::clamp(OnStep(deadZone, kDeadZoneStep), 0.0f, kMaxDeadZone);
    Store(steering);
}

void SteeringControls::StepSensitivity(int steps) {
    SetSensitivity(StoredSteering(device().kind, device().guid).sensitivity +
                   static_cast<float>(steps) * kSensitivityStep);
}

void SteeringControls::StepDeadZone(int steps) {
    SetDeadZone(StoredSteering(device().kind, device().guid).deadZone +
                static_cast<float>(steps) * kDeadZoneStep);
}

std::optional<float> SteeringControls::HeldAngle() {
    const engine::PlatformInput* input = engine::PlatformInput::Current();
    if (input && input->sensorReading())
        return engine::TiltCalibration::AngleOf(*input->sensorReading());
    calibrationMessage->text = kNoSensor;
    return std::nullopt;
}

void SteeringControls::SetNeutralHere() {
    if (const std::optional<float> angle = HeldAngle())
        SetCalibration(*angle, LoadControls().calibration.fullTiltAngle,
                       "Too near the full-tilt angle: set that again first");
}

void SteeringControls::SetFullTiltHere() {
    if (const std::optional<float> angle = HeldAngle())
        SetCalibration(LoadControls().calibration.neutralAngle, *angle,
                       "Tilt further from neutral for a full lean");
}

void SteeringControls::SetCalibration(float neutral, float fullTilt, const char* refusal) {
    const bool stored = StoreCalibration(std::round(neutral), std::round(fullTilt));
    Show();
    calibrationMessage->text = stored ? "" : refusal;
}

}  // namespace game::controls
