// The phone's motion sensor in the browser: each device-motion reading, turned by the
// screen's orientation into the tilt the game reads, goes to the input system. Linked into
// the browser build of the game only. It listens from the moment the program loads
// (before main); the readings steer once the game's input system is running.

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/input/DeviceMotionTilt.h"
#include "engine/input/PlatformInput.h"

namespace {

// The angle of the screen as shown, counterclockwise from the device's upright: the
// Screen Orientation API, or the older window.orientation that iOS Safari keeps.
// clang-format off
EM_JS(int, ScreenOrientationAngle, (), {
    if (screen.orientation && typeof screen.orientation.angle === 'number')
        return screen.orientation.angle;
    return typeof window.orientation === 'number' ? window.orientation : 0;
});
// clang-format on

EM_BOOL OnDeviceMotion(int, const EmscriptenDeviceMotionEvent* motion, void*) {
    engine::PlatformInput* input = engine::PlatformInput::Current();
    if (!input) return EM_FALSE;
    const glm::vec3 reading(static_cast<float>(motion->accelerationIncludingGravityX),
                            static_cast<float>(motion->accelerationIncludingGravityY),
                            static_cast<float>(motion->accelerationIncludingGravityZ));
    if (const auto tilt = engine::TiltFromDeviceMotion(reading, ScreenOrientationAngle()))
        input->SetSensorTilt(*tilt);
    return EM_FALSE;
}

[[maybe_unused]] const bool listening =
    emscripten_set_devicemotion_callback(nullptr, EM_FALSE, OnDeviceMotion) ==
    EMSCRIPTEN_RESULT_SUCCESS;

}  // namespace
