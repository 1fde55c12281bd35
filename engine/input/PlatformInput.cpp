#include "engine/input/PlatformInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/GamepadKeys.h"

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
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
}

PlatformInput* PlatformInput::Current() {
    if (!Engine::HasCurrent()) return nullptr;
    return dynamic_cast<PlatformInput*>(&Engine::Current().input());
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
        default:
            HandleControllerEvent(event);
            break;
    }
}

void PlatformInput::HandleControllerEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
                controllers_.push_back(controller);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_, [&](SDL_GameController* controller) {
                SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
                if (SDL_JoystickInstanceID(joystick) != event.cdevice.which) return false;
                SDL_GameControllerClose(controller);
                return true;
            });
            stick_ = 0.0f;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            state_.QueueKey(GamepadKey(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                            event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stick_ = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
            break;
        default:
            break;
    }
}

void PlatformInput::Poll() {
    const Clock& clock = Time::clock();
    if (script_) script_->Apply(clock.unscaledTime, state_);
    state_.BeginFrame();

    const bool left = state_.GetKey(SDLK_LEFT) || state_.GetKey(SDLK_a);
    const bool right = state_.GetKey(SDLK_RIGHT) || state_.GetKey(SDLK_d);
    TiltEmulator::Sources sources;
    sources.keyDirection = (right ? 1 : 0) - (left ? 1 : 0);
    sources.stick = stick_;
    if (tilt_.settings().mouseTilt && state_.mousePresent() && windowSize_.x > 0.0f)
        sources.mouse = state_.mousePosition().x / windowSize_.x;
    tilt_.Update(clock.unscaledDeltaTime, sources);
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
    else if (sensorTilt_ && x == 0.0f)
        x = *sensorTilt_;
    const float clamped = std::clamp(x, -1.0f, 1.0f);
    return {x, 0.0f, -std::sqrt(1.0f - clamped * clamped)};
}

}  // namespace engine
