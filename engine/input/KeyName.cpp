#include "engine/input/KeyName.h"

#include <string>

#include <SDL_keyboard.h>

namespace engine {

SDL_Keycode KeyFromName(std::string_view name) {
    if (name.empty())
        return SDLK_UNKNOWN;
    return SDL_GetKeyFromName(std::string(name).c_str());
}

}  // namespace engine
