// Keys by name, as the rider and the scripts ask for them: any letter case, names that
// share a beginning, unknown names, and names asked for again after many others.

#include "engine/input/KeyName.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(KeyNameTest, NamesGiveTheirKeysEveryTimeTheyAreAsked) {
    const std::vector<std::pair<std::string, SDL_Keycode>> cases = {
        {"Up", SDLK_UP},
        {"up", SDLK_UP},
        {"U", SDLK_u},
        {"Down", SDLK_DOWN},
        {"Escape", SDLK_ESCAPE},
        {"Space", SDLK_SPACE},
        {"Return", SDLK_RETURN},
        {"A", SDLK_a},
        {"NoSuchKey", SDLK_UNKNOWN},
        {"", SDLK_UNKNOWN},
        {"Left", SDLK_LEFT},
        {"Right", SDLK_RIGHT},
        {"Backspace", SDLK_BACKSPACE},
        {"Keypad Enter", SDLK_KP_ENTER},
        {"Left Shift", SDLK_LSHIFT},
        {"Right Shift", SDLK_RSHIFT},
        {"B", SDLK_b},
        {"C", SDLK_c},
        {"D", SDLK_d},
        {"AudioFastForward", SDLK_AUDIOFASTFORWARD},  // longer than most
    };
    // Three rounds, so that names come back after more others than a short memory holds.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [name, key] : cases) {
            EXPECT_EQ(engine::KeyFromName(name), key) << '"' << name << "\" in round " << round;
        }
    }
}

}  // namespace
