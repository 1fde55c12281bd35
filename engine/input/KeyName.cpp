#include "engine/input/KeyName.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include <SDL_keyboard.h>

#include "engine/input/GamepadKeys.h"

namespace engine {
namespace {

/// The last names asked for: the rider asks for its pedal keys by name every frame, and SDL
/// looks a name up by comparing it with every key name it knows.
class RecentKeyNames {
  public:
    static constexpr std::size_t kLongestName = 15;

    const SDL_Keycode* Find(std::string_view name) const {
        for (std::size_t i = 0; i < used_; ++i) {
            const Entry& entry = entries_[i];
            if (std::string_view(entry.name.data(), entry.length) == name) return &entry.key;
        }
        return nullptr;
    }

    void Remember(std::string_view name, SDL_Keycode key) {
        if (name.size() > kLongestName) return;
        Entry& entry = entries_[next_];
        std::copy(name.begin(), name.end(), entry.name.begin());
        entry.length = name.size();
        entry.key = key;
        next_ = (next_ + 1) % entries_.size();
        used_ = std::max(used_, next_ == 0 ? entries_.size() : next_);
    }

  private:
    struct Entry {
        std::array<char, kLongestName> name{};
        std::size_t length = 0;
        SDL_Keycode key = SDLK_UNKNOWN;
    };
    std::array<Entry, 16> entries_{};
    std::size_t next_ = 0;
    std::size_t used_ = 0;
};

}  // namespace

SDL_Keycode KeyFromName(std::string_view name) {
    if (name.empty()) return SDLK_UNKNOWN;
    thread_local RecentKeyNames recent;
    if (const SDL_Keycode* key = recent.Find(name)) return *key;
    SDL_Keycode key = GamepadKeyFromName(name);
    if (key == SDLK_UNKNOWN) key = SDL_GetKeyFromName(std::string(name).c_str());
    recent.Remember(name, key);
    return key;
}

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_UNKNOWN) return {};
    if (IsGamepadKey(key)) return GamepadKeyName(key);
    return SDL_GetKeyName(key);
}

}  // namespace engine
