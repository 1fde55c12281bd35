#include "game/controls/ControlBindings.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/GamepadKeys.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyName.h"
#include "engine/input/TiltSettings.h"
#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"

namespace game::controls {
namespace {

constexpr std::string_view kNoKey = "None";

/// Slots count from 1 in the store, as a player reading the README counts them.
int StoredSlot(size_t slot) {
    return static_cast<int>(slot) + 1;
}

SDL_Keycode Button(SDL_GameControllerButton button) {
    return engine::GamepadKey(button);
}

SDL_Keycode Axis(SDL_GameControllerAxis axis, bool positive) {
    return engine::GamepadAxisKey(axis, positive);
}

}  // namespace

ControlBindings ControlBindings::Defaults() {
    ControlBindings defaults;
    const auto set = [&](RideAction action, ControlBindings::Slots slots) {
        defaults.Change(action) = slots;
    };
    set(RideAction::Throttle, {SDLK_UP, SDLK_w, Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, true),
                               Button(SDL_CONTROLLER_BUTTON_A)});
    set(RideAction::Brake, {SDLK_DOWN, SDLK_s, Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, true),
                            Button(SDL_CONTROLLER_BUTTON_B)});
    set(RideAction::SteerLeft, {SDLK_LEFT, SDLK_a, Axis(SDL_CONTROLLER_AXIS_LEFTX, false),
                                Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    set(RideAction::SteerRight, {SDLK_RIGHT, SDLK_d, Axis(SDL_CONTROLLER_AXIS_LEFTX, true),
                                 Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)});
    set(RideAction::Horn, {SDLK_h, SDLK_UNKNOWN, Button(SDL_CONTROLLER_BUTTON_X), SDLK_UNKNOWN});
    set(RideAction::Wheelie,
        {SDLK_SPACE, SDLK_UNKNOWN, Button(SDL_CONTROLLER_BUTTON_Y), SDLK_UNKNOWN});
    set(RideAction::Pause,
        {SDLK_ESCAPE, SDLK_p, Button(SDL_CONTROLLER_BUTTON_START), SDLK_UNKNOWN});
    return defaults;
}

ControlBindings ControlBindings::Load(const engine::SettingsStore& store) {
    ControlBindings bindings = Defaults();
    for (const RideAction action : kRideActions) {
        for (size_t slot = 0; slot < kSlots; ++slot) {
            const StringKey key = keys::ControlsBindingKey(ActionName(action), StoredSlot(slot));
            if (!key.Exists(store)) continue;
            const std::string name = key.Get(store);
            if (name == kNoKey) {
                bindings.Change(action)[slot] = SDLK_UNKNOWN;
                continue;
            }
            const SDL_Keycode stored = engine::KeyFromName(name);
            const bool fits =
                stored != SDLK_UNKNOWN && engine::IsGamepadKey(stored) == IsPadSlot(slot);
            if (fits) {
                bindings.Change(action)[slot] = stored;
                continue;
            }
            const std::string fallback = engine::KeyName(bindings.Get(action, slot));
            engine::Log::Warning("Setting \"" + key.name() + "\" is \"" + name + "\", " +
                                 (stored == SDLK_UNKNOWN ? "no key of that name"
                                  : IsPadSlot(slot)      ? "not a gamepad's"
                                                         : "not a keyboard key") +
                                 "; using " + (fallback.empty() ? std::string(kNoKey) : fallback));
        }
    }
    return bindings;
}

ControlBindings::BindResult ControlBindings::Bind(RideAction action, size_t slot, SDL_Keycode key) {
    if (key == SDLK_UNKNOWN || engine::IsGamepadKey(key) != IsPadSlot(slot))
        return BindResult::WrongKind;
    Slots& slots = Change(action);
    for (size_t other = 0; other < kSlots; ++other) {
        if (other != slot && slots[other] == key) return BindResult::AlreadyBound;
    }
    slots[slot] = key;
    return BindResult::Bound;
}

void ControlBindings::Clear(RideAction action, size_t slot) {
    Change(action)[slot] = SDLK_UNKNOWN;
}

std::optional<RideAction> ControlBindings::ConflictOf(RideAction action, size_t slot) const {
    const SDL_Keycode key = Get(action, slot);
    if (key == SDLK_UNKNOWN) return std::nullopt;
    for (const RideAction other : kRideActions) {
        if (other != action && std::ranges::find(Of(other), key) != Of(other).end()) return other;
    }
    return std::nullopt;
}

void ControlBindings::Save(RideAction action, size_t slot, engine::SettingsStore& store) const {
    const SDL_Keycode key = Get(action, slot);
    keys::ControlsBindingKey(ActionName(action), StoredSlot(slot))
        .Set(key == SDLK_UNKNOWN ? std::string(kNoKey) : engine::KeyName(key), store);
}

void ControlBindings::SaveAll(engine::SettingsStore& store) const {
    for (const RideAction action : kRideActions) {
        for (size_t slot = 0; slot < kSlots; ++slot) Save(action, slot, store);
    }
}

bool ControlBindings::Held(RideAction action, const engine::InputState& state) const {
    return std::ranges::any_of(Of(action), [&](SDL_Keycode key) { return state.GetKey(key); });
}

bool ControlBindings::Pressed(RideAction action, const engine::InputState& state) const {
    return std::ranges::any_of(Of(action), [&](SDL_Keycode key) { return state.GetKeyDown(key); });
}

bool ControlBindings::Released(RideAction action, const engine::InputState& state) const {
    return !Held(action, state) &&
           std::ranges::any_of(Of(action), [&](SDL_Keycode key) { return state.GetKeyUp(key); });
}

void ControlBindings::ApplySteerKeys(engine::TiltSettings& tilt) const {
    static_assert(engine::TiltSettings::kSteerKeys == kSlots);
    tilt.steerLeft = Of(RideAction::SteerLeft);
    tilt.steerRight = Of(RideAction::SteerRight);
}

ControlBindings& ActiveBindings() {
    static ControlBindings bindings = ControlBindings::Defaults();
    return bindings;
}

}  // namespace game::controls
