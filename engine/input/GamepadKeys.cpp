#include "engine/input/GamepadKeys.h"

#include <string>

#include <SDL_stdinc.h>

namespace engine {

SDL_Keycode GamepadKeyFromName(std::string_view name) {
    constexpr std::string_view kPrefix = "gamepad ";
    if (name.size() <= kPrefix.size() ||
        SDL_strncasecmp(name.data(), kPrefix.data(), kPrefix.size()) != 0)
        return SDLK_UNKNOWN;
    const std::string button(name.substr(kPrefix.size()));
    const SDL_GameControllerButton found = SDL_GameControllerGetButtonFromString(button.c_str());
    return found == SDL_CONTROLLER_BUTTON_INVALID ? SDLK_UNKNOWN : GamepadKey(found);
}

}  // namespace engine
