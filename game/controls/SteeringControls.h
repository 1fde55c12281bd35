#pragma once
// The steering column of the Controls page: one device at a time (the keys, the mouse, each
// gamepad plugged in, the motion sensor) with its sensitivity and dead zone, then the response
// curve, invert, mouse steering, the motion sensor on or off, rumble, and the sensor's
// calibration ("hold the device as you ride and press Set"). Every change is stored and acts
// at once. The sliders follow the mouse; the - and + buttons beside them step the value for
// the keyboard and the pad.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/controls/ControlSettings.h"

namespace engine::ui {
class Label;
class Selectable;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace game::controls {

class SteeringControls : public engine::Component {
  public:
    static constexpr float kMaxSensitivity = 4.0f;  ///< the slider's end; - and + go to 10
    static constexpr float kMaxDeadZone = 0.9f;
    static constexpr float kSensitivityStep = 0.1f;
    static constexpr float kDeadZoneStep = 0.05f;

    // Widgets, set by the page's builder.
    engine::ui::Label* deviceLabel = nullptr;
    engine::ui::Slider* sensitivitySlider = nullptr;
    engine::ui::Label* sensitivityValue = nullptr;
    engine::ui::Slider* deadZoneSlider = nullptr;
    engine::ui::Label* deadZoneValue = nullptr;
    std::vector<engine::ui::Selectable*> deadZoneControls;  ///< off for the keys
    engine::ui::Toggle* linearToggle = nullptr;
    engine::ui::Toggle* progressiveToggle = nullptr;
    engine::ui::Toggle* invertToggle = nullptr;
    engine::ui::Toggle* mouseToggle = nullptr;
    engine::ui::Toggle* sensorToggle = nullptr;
    engine::ui::Toggle* rumbleToggle = nullptr;
    engine::ui::Label* neutralValue = nullptr;
    engine::ui::Label* fullTiltValue = nullptr;
    engine::ui::Label* sensorStatus = nullptr;        ///< the angle the sensor reads now
    engine::ui::Label* calibrationMessage = nullptr;  ///< why a Set was refused

    /// Wires the widgets' callbacks; the builder calls it once they are all set.
    void Wire();
    void OnEnable() override;
    /// Follows pads plugged in and out and the sensor's reading.
    void Update() override;

    /// Steps through the devices, -1 or +1, wrapping round.
    void NextDevice(int step);
    void SetSensitivity(float sensitivity);
    void SetDeadZone(float deadZone);
    void StepSensitivity(int steps);
    void StepDeadZone(int steps);
    /// The sensor's angle now becomes the neutral or the full-tilt angle.
    void SetNeutralHere();
    void SetFullTiltHere();

    struct Device {
        SteeringDevice kind = SteeringDevice::Keys;
        std::string guid;  ///< a pad's
        std::string name;
    };
    const std::vector<Device>& devices() const { return devices_; }
    const Device& device() const { return devices_[current_]; }

  private:
    void ListDevices();
    void Show();
    void Store(const engine::DeviceSteering& steering);
    /// The angle the sensor is held at; none (and the page says so) without a reading.
    std::optional<float> HeldAngle();
    void SetCalibration(float neutral, float fullTilt, const char* refusal);

    std::vector<Device> devices_;
    size_t current_ = 0;
    size_t padsSeen_ = 0;
    bool showing_ = false;  ///< the widgets are being set from the store: no change to store
};

}  // namespace game::controls
