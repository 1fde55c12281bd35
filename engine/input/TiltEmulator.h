#pragma once
// The accelerometer's sideways reading made up from the player's devices: held keys ramp the
// tilt towards full lean and let it fall back when released (a rider does not snap from
// upright to full lean), a gamepad stick past its dead zone, the mouse's horizontal position
// when enabled, and a real motion sensor when it steers.
//
// The devices never fight: the last one used steers. Using one is pressing a steering key, or
// moving a stick, the mouse or the sensor out of its dead zone and clearly away from where it
// was when another device took over (so a stick at rest, let go of, or a mouse parked at the
// window's edge never pulls against the keys). Devices used in the same frame add up. The sum
// is clamped to -1..1.

#include <optional>

#include "engine/input/TiltSettings.h"

namespace engine {

class TiltEmulator {
  public:
    struct Sources {
        int keyDirection = 0;        ///< -1 left held, +1 right held, 0 none or both
        float stick = 0.0f;          ///< the steering pad's stick, -1..1
        std::optional<float> mouse;  ///< mouse x across the window, 0..1; none when unused
        std::optional<float>
            sensor;  ///< calibrated sensor tilt, -1..1; none when it does not steer
        /// The pad's own sensitivity and dead zone; nullptr: the settings' `sensitivity` and
        /// `deadZone`.
        const DeviceSteering* stickSteering = nullptr;
    };

    /// Which devices steer now.
    struct Steering {
        bool keys = false, stick = false, mouse = false, sensor = false;
    };

    explicit TiltEmulator(const TiltSettings& settings = {}) : settings_(settings) {}

    const TiltSettings& settings() const { return settings_; }
    void SetSettings(const TiltSettings& settings) { settings_ = settings; }

    /// Advances the key ramp by dt seconds of real time and combines the sources.
    void Update(float dt, const Sources& sources);
    /// The emulated accelerometer x, -1..1.
    float value() const { return value_; }
    const Steering& steering() const { return steering_; }

    /// Stick deflection with the dead zone cut out and the rest stretched back to 0..1.
    static float ApplyDeadZone(float stick, float deadZone);
    /// A deflection, -1..1, as it steers: dead zone, curve, then sensitivity.
    static float Shape(float deflection, const DeviceSteering& device, TiltCurve curve);

  private:
    /// An analog device's part: its value now, and where it was when it last steered or
    /// stopped steering.
    struct Analog {
        float value = 0.0f;
        float reference = 0.0f;
    };
    /// How far a device must move from its reference to take over: a sensor in a hand is
    /// never quite still.
    static constexpr float kStickMove = 0.05f;
    static constexpr float kMouseMove = 0.02f;
    static constexpr float kSensorMove = 0.1f;

    float Analogs() const;

    TiltSettings settings_;
    float keyTilt_ = 0.0f;
    int lastKeyDirection_ = 0;
    Analog stick_, mouse_, sensor_;
    Steering steering_;
    float value_ = 0.0f;
};

}  // namespace engine
