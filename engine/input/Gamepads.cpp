#include "engine/input/Gamepads.h"

#include <algorithm>
#include <cmath>

#include "engine/input/GamepadKeys.h"

namespace engine {
namespace {

/// An axis pushed this far counts as the pad being used: past any resting stick's drift.
constexpr float kUsedAxis = 0.25f;

size_t AxisKeyIndex(SDL_Keycode key) {
    return static_cast<size_t>(key - kGamepadAxisKeyBase);
}

}  // namespace

Gamepads::~Gamepads() {
    for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

SDL_JoystickID Gamepads::HandleEvent(const SDL_Event& event, InputState& keys) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Add(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            return Remove(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.type == SDL_CONTROLLERBUTTONDOWN) lastUsed_ = event.cbutton.which;
            keys.QueueKey(GamepadKey(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                          event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            MoveAxis(event.caxis, keys);
            break;
        default:
            break;
    }
    return -1;
}

void Gamepads::Add(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    // SDL announces a pad that is already open once more when it was plugged in before the
    // subsystem started; the second open only added a reference.
    if (Find(id)) {
        SDL_GameControllerClose(controller);
        return;
    }
    Pad pad;
    pad.id = id;
    pad.controller = controller;
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid, sizeof guid);
    pad.guid = guid;
    const char* name = SDL_GameControllerName(controller);
    pad.name = name ? name : "Gamepad";
    if (lookup_) pad.steering = lookup_(pad.guid);
    pads_.push_back(std::move(pad));
}

SDL_JoystickID Gamepads::Remove(SDL_JoystickID id) {
    Pad* pad = Find(id);
    if (!pad) return -1;
    // SDL lets go of the pad's buttons and centres its axes with events of their own before
    // it reports the pad gone, so nothing stays held.
    SDL_GameControllerClose(pad->controller);
    std::erase_if(pads_, [id](const Pad& p) { return p.id == id; });
    if (lastUsed_ == id) lastUsed_ = pads_.empty() ? -1 : pads_.back().id;
    return id;
}

void Gamepads::MoveAxis(const SDL_ControllerAxisEvent& event, InputState& keys) {
    Pad* pad = Find(event.which);
    if (!pad || event.axis >= SDL_CONTROLLER_AXIS_MAX) return;
    const auto axis = static_cast<SDL_GameControllerAxis>(event.axis);
    const float value = std::clamp(static_cast<float>(event.value) / 32767.0f, -1.0f, 1.0f);
    pad->axes[axis] = value;
    if (std::fabs(value) > kUsedAxis) lastUsed_ = pad->id;
    for (const bool positive : {false, true}) {
        const SDL_Keycode key = GamepadAxisKey(axis, positive);
        const std::optional<AxisDirection> direction = GamepadAxisOf(key);
        if (!direction) continue;
        bool& held = pad->axisKeysHeld[AxisKeyIndex(key)];
        const float amount = direction->Amount(value);
        const bool nowHeld = held ? amount >= kAxisKeyRelease : amount >= kAxisKeyPress;
        if (nowHeld == held) continue;
        held = nowHeld;
        if (!HeldElsewhere(key, pad->id)) keys.QueueKey(key, nowHeld);
    }
}

const Gamepads::Pad* Gamepads::lastUsed() const {
    auto it = std::ranges::find(pads_, lastUsed_, &Pad::id);
    if (it != pads_.end()) return &*it;
    return pads_.empty() ? nullptr : &pads_.back();
}

void Gamepads::SetSteering(std::string_view guid, const DeviceSteering& steering) {
    for (Pad& pad : pads_) {
        if (pad.guid == guid) pad.steering = steering;
    }
}

bool Gamepads::Rumble(SDL_JoystickID id, float low, float high, float seconds) {
    Pad* pad = Find(id);
    if (!pad) return false;
    const auto motor = [](float share) {
        return static_cast<Uint16>(std::lround(std::clamp(share, 0.0f, 1.0f) * 0xFFFF));
    };
    const auto ms = static_cast<Uint32>(std::lround(std::clamp(seconds, 0.0f, 10.0f) * 1000.0f));
    return SDL_GameControllerRumble(pad->controller, motor(low), motor(high), ms) == 0;
}

Gamepads::Pad* Gamepads::Find(SDL_JoystickID id) {
    auto it = std::ranges::find(pads_, id, &Pad::id);
    return it == pads_.end() ? nullptr : &*it;
}

bool Gamepads::HeldElsewhere(SDL_Keycode axisKey, SDL_JoystickID except) const {
    return std::ranges::any_of(pads_, [&](const Pad& pad) {
        return pad.id != except && pad.axisKeysHeld[AxisKeyIndex(axisKey)];
    });
}

}  // namespace engine
