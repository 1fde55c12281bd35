#pragma once
// How the desktop stands in for a phone's accelerometer. The app fills these from the
// settings store; tests set them directly.

namespace engine {

struct TiltSettings {
    float keyRate = 2.5f;      ///< tilt per second the arrow and A/D keys ramp towards ±1
    float returnRate = 4.0f;   ///< tilt per second back towards 0 once the keys are released
    float sensitivity = 1.0f;  ///< stick and mouse deflection to tilt (1: full deflection is 1)
    float deadZone = 0.2f;     ///< stick deflection ignored around its centre, 0..1
    bool mouseTilt = false;    ///< the mouse's horizontal position tilts (centre 0, edges ±1)
};

}  // namespace engine
