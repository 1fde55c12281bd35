#include "engine/input/PlatformInput.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/GamepadKeys.h"
#include "engine/input/TiltCalibration.h"

namespace engine {
namespace {
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

PlatformInput::PlatformInput(const TiltSettings& tilt) : tilt_(tilt) {}

PlatformInput::~PlatformInput() {
    for (SDL_Sensor* sensor : sensors_) SDL_SensorClose(sensor);
}

PlatformInput* PlatformInput::Current() {
    if (!Engine::HasCurrent()) return nullptr;
    // The class is final, so comparing the type is the whole check; a dynamic_cast walks
    // the class tree, and the ride asks over a dozen times a frame.
    InputSystem& input = Engine::Current().input();
    return typeid(input) == typeid(PlatformInput) ? static_cast<PlatformInput*>(&input) : nullptr;
}

void PlatformInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) state_.QueueKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            break;
        // SDL also reports touches as mouse events and the mouse as touches; each device
        // is taken once, from its own events.
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                state_.QueueMouseMove({event.motion.x, event.motion.y});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                state_.QueueMouseMove({event.button.x, event.button.y});
                state_.QueueMouseButton(MouseButtonIndex(event.button.button),
                                        event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A driver's position that is no number would put the touch nowhere a widget is.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && std::isfinite(event.tfinger.x) &&
                std::isfinite(event.tfinger.y)) {
                const auto edge = event.type == SDL_FINGERDOWN ? InputState::TouchEdge::Down
                                  : event.type == SDL_FINGERUP ? InputState::TouchEdge::Up
                                                               : InputState::TouchEdge::Move;
                state_.QueueTouch(event.tfinger.fingerId, edge,
                                  glm::vec2(event.tfinger.x, event.tfinger.y) * windowSize_);
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetWindowSize({event.window.data1, event.window.data2});
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                state_.QueueReleaseAll();
            }
            break;
        case SDL_SENSORUPDATE:
            HandleSensorEvent(event.sensor);
            break;
        default:
            if (gamepads_.HandleEvent(event, state_) == steeringPad_ && steeringPad_ >= 0)
                steeringLostPending_ = true;
            break;
    }
}

void PlatformInput::HandleSensorEvent(const SDL_SensorEvent& event) {
    SDL_Sensor* sensor = SDL_SensorFromInstanceID(event.which);
    if (!sensor || SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL) return;
    // SDL's accelerometer pushes back against gravity, +x to the device's right: the right
    // side down reads negative.
    SetSensorTilt(-event.data[0] / SDL_STANDARD_GRAVITY);
}

void PlatformInput::SetSensorTilt(float reading) {
    // A driver's reading that is no number leaves the last good one in force.
    if (std::isfinite(reading)) sensorReading_ = std::clamp(reading, -1.0f, 1.0f);
}

void PlatformInput::OpenSensors() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) sensors_.push_back(sensor);
    }
}

void PlatformInput::Poll() {
    const Clock& clock = Time::clock();
    if (script_) script_->Apply(clock.unscaledTime, state_);
    state_.BeginFrame();
    steeringLost_ = steeringLostPending_;
    steeringLostPending_ = false;

    tilt_.Update(clock.unscaledDeltaTime, SteeringSources());
    const TiltEmulator::Steering& steering = tilt_.steering();
    steeringPad_ = steering.stick ? stickPad_ : steering.keys ? keysPad_ : -1;
}

TiltEmulator::Sources PlatformInput::SteeringSources() {
    const TiltSettings& settings = tilt_.settings();
    const Gamepads::Pad* pad = gamepads_.lastUsed();
    TiltEmulator::Sources sources;
    float stick = 0.0f;
    // Sticks steer by how far they are pushed, keys and buttons by the ramp; the side held
    // last on a key that a pad pressed makes that pad the steering one.
    const auto side = [&](const TiltSettings::SteerKeys& keys, float sign) {
        bool held = false;
        for (const SDL_Keycode key : keys) {
            if (key == SDLK_UNKNOWN) continue;
            if (const std::optional<AxisDirection> axis = GamepadAxisOf(key)) {
                if (pad) stick += sign * axis->Amount(pad->axes[axis->axis]);
                continue;
            }
            held = held || state_.GetKey(key);
            if (state_.GetKeyDown(key)) keysPad_ = IsGamepadKey(key) && pad ? pad->id : -1;
        }
        return held;
    };
    const bool left = side(settings.steerLeft, -1.0f);
    const bool right = side(settings.steerRight, 1.0f);
    sources.keyDirection = (right ? 1 : 0) - (left ? 1 : 0);
    sources.stick = std::clamp(stick, -1.0f, 1.0f);
    stickPad_ = pad ? pad->id : -1;
    if (pad && pad->steering) sources.stickSteering = &*pad->steering;
    if (settings.mouseTilt && state_.mousePresent() && windowSize_.x > 0.0f)
        sources.mouse = state_.mousePosition().x / windowSize_.x;
    if (settings.sensorSteering && sensorReading_)
        sources.sensor = settings.calibration.Apply(*sensorReading_);
    return sources;
}

bool PlatformInput::Rumble(float low, float high, float seconds) {
    const Gamepads::Pad* pad = gamepads_.lastUsed();
    const SDL_JoystickID id = steeringPad_ >= 0 ? steeringPad_ : pad ? pad->id : -1;
    return id >= 0 && gamepads_.Rumble(id, low, high, seconds);
}

InputScriptPlayer& PlatformInput::PlayScript(const InputScript& script) {
    script_ = std::make_unique<InputScriptPlayer>(script);
    return *script_;
}

glm::vec3 PlatformInput::acceleration() const {
    float x = tilt_.value();
    if (heldTilt_)
        x = *heldTilt_;
    else if (script_ && script_->tilt())
        x = *script_->tilt();
    const float clamped = std::clamp(x, -1.0f, 1.0f);
    return {x, 0.0f, -std::sqrt(1.0f - clamped * clamped)};
}

}  // namespace engine
