#include "engine/input/KeyName.h"

#include <SDL_keyboard.h>

#include "engine/input/GamepadKeys.h"

namespace engine {

SDL_Keycode KeyFromName(std::string_view name) {
    if (name.empty()) return SDLK_UNKNOWN;
    if (const SDL_Keycode pad = GamepadKeyFromName(name); pad != SDLK_UNKNOWN) return pad;
    return SDL_GetKeyFromName(std::string(name).c_str());
}

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_UNKNOWN) return {};
    if (IsGamepadKey(key)) return GamepadKeyName(key);
    return SDL_GetKeyName(key);
}

}  // namespace engine
