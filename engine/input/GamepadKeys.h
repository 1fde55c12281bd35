#pragma once
// A gamepad's buttons count as keys, so that everything that reads keys (the menus, the
// pause, scripts) takes them too: "Gamepad A", "Gamepad B", "Gamepad Start", "Gamepad DPUp",
// "Gamepad DPDown", "Gamepad DPLeft", "Gamepad DPRight"... ("Gamepad " and SDL's name of the
// button; letter case does not matter). Every pad's button presses the same key.

#include <string_view>

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

namespace engine {

/// Above every keycode SDL gives a keyboard key.
inline constexpr SDL_Keycode kGamepadKeyBase = 1 << 29;

constexpr SDL_Keycode GamepadKey(SDL_GameControllerButton button) {
    return kGamepadKeyBase + static_cast<SDL_Keycode>(button);
}

/// The key of a name that starts with "Gamepad ", or SDLK_UNKNOWN.
SDL_Keycode GamepadKeyFromName(std::string_view name);

}  // namespace engine
