#pragma once
// Keys go by the names SDL gives them: "Up", "Down", "Left", "Right", "Escape", "Space",
// "Return", "A" ... Letter case does not matter. A gamepad's buttons, sticks and triggers
// are keys too ("Gamepad A", "Gamepad LeftX-", see GamepadKeys.h).

#include <string>
#include <string_view>

#include <SDL_keycode.h>

namespace engine {

/// The key with that name, or SDLK_UNKNOWN.
SDL_Keycode KeyFromName(std::string_view name);
/// The name KeyFromName reads back: "Up", "A", "Gamepad Start"; empty for SDLK_UNKNOWN or a
/// key without a name.
std::string KeyName(SDL_Keycode key);

}  // namespace engine
