#pragma once
// Keys go by the names SDL gives them: "Up", "Down", "Left", "Right", "Escape", "Space",
// "Return", "A" ... Letter case does not matter. A gamepad's buttons are keys too
// ("Gamepad A", see GamepadKeys.h).

#include <string_view>

#include <SDL_keycode.h>

namespace engine {

/// The key with that name, or SDLK_UNKNOWN.
SDL_Keycode KeyFromName(std::string_view name);

}  // namespace engine
