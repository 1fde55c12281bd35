#pragma once
// How the player's devices stand in for, or feed, a phone's accelerometer. The game fills
// these from the settings store; tests set them directly.

#include <array>
#include <optional>

#include <SDL_keycode.h>

#include "engine/input/GamepadKeys.h"
#include "engine/input/TiltCalibration.h"

namespace engine {

/// A phone or a browser steers by its motion sensor unless the player turns it off; a desktop
/// never does unless the player turns it on, so a laptop's sensor does not steer by itself.
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
inline constexpr bool kSensorSteersByDefault = true;
#else
inline constexpr bool kSensorSteersByDefault = false;
#endif

/// How one device steers: the dead zone around its centre is cut out, the rest stretched
/// back to full deflection and scaled by the sensitivity.
struct DeviceSteering {
    float sensitivity = 1.0f;  ///< 0..10; 1: full deflection is full lean
    float deadZone = 0.0f;     ///< 0..1 of the deflection, ignored around the centre
};

/// From deflection to tilt after the dead zone: straight, or gentle near the centre and
/// steep towards full deflection (the square, for fine lane keeping at speed).
enum class TiltCurve { Linear = 0, Progressive = 1 };

struct TiltSettings {
    /// Keys, pad buttons and stick directions per steering side. A stick direction
    /// ("Gamepad LeftX-") steers by how far it is pushed; the others ramp like keys.
    static constexpr size_t kSteerKeys = 4;
    using SteerKeys = std::array<SDL_Keycode, kSteerKeys>;

    float keyRate = 2.5f;      ///< tilt per second the arrow and A/D keys ramp towards ±1
    float returnRate = 4.0f;   ///< tilt per second back towards 0 once the keys are released
    float sensitivity = 1.0f;  ///< stick and mouse deflection to tilt, unless they have their own
    float deadZone = 0.2f;     ///< a stick's dead zone, 0..1, unless its pad has its own
    bool mouseTilt = false;    ///< the mouse's horizontal position tilts (centre 0, edges ±1)

    float keySensitivity = 1.0f;  ///< scales both key ramp rates: 2 leans and returns twice as fast
    std::optional<DeviceSteering> mouse;  ///< none: `sensitivity` and no dead zone
    DeviceSteering sensor;                ///< the motion sensor, after its calibration
    TiltCurve curve = TiltCurve::Linear;  ///< for the stick, the mouse and the sensor
    bool invert = false;  ///< the stick, the mouse and the sensor steer the other way
    bool sensorSteering = kSensorSteersByDefault;  ///< a real motion sensor steers
    TiltCalibration calibration;                   ///< of the motion sensor

    SteerKeys steerLeft{SDLK_LEFT, SDLK_a, GamepadAxisKey(SDL_CONTROLLER_AXIS_LEFTX, false),
                        GamepadKey(SDL_CONTROLLER_BUTTON_DPAD_LEFT)};
    SteerKeys steerRight{SDLK_RIGHT, SDLK_d, GamepadAxisKey(SDL_CONTROLLER_AXIS_LEFTX, true),
                         GamepadKey(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)};
};

}  // namespace engine
