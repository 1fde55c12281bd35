#pragma once
// The accelerometer's sideways reading made up from desktop controls: held keys ramp the
// tilt towards full lean and let it fall back when released (a rider does not snap from
// upright to full lean), a gamepad stick past its dead zone and, when enabled, the mouse's
// horizontal position add to it. The sum is clamped to -1..1.

#include <optional>

#include "engine/input/TiltSettings.h"

namespace engine {

class TiltEmulator {
  public:
    struct Sources {
        int keyDirection = 0;        ///< -1 left held, +1 right held, 0 none or both
        float stick = 0.0f;          ///< gamepad left stick x, -1..1
        std::optional<float> mouse;  ///< mouse x across the window, 0..1; none when unused
    };

    explicit TiltEmulator(const TiltSettings& settings = {}) : settings_(settings) {}

    const TiltSettings& settings() const { return settings_; }
    void SetSettings(const TiltSettings& settings) { settings_ = settings; }

    /// Advances the key ramp by dt seconds of real time and combines the sources.
    void Update(float dt, const Sources& sources);
    /// The emulated accelerometer x, -1..1.
    float value() const { return value_; }

    /// Stick deflection with the dead zone cut out and the rest stretched back to 0..1.
    static float ApplyDeadZone(float stick, float deadZone);

  private:
    TiltSettings settings_;
    float keyTilt_ = 0.0f;
    float value_ = 0.0f;
};

}  // namespace engine
