// Keys, pad buttons, sticks and triggers by name, as the bindings store them: every name reads
// back as the key it was written for, in any letter case.

#include "engine/input/GamepadKeys.h"

#include <gtest/gtest.h>

#include "engine/input/KeyName.h"

namespace engine {
namespace {

TEST(GamepadKeysTest, NamesReadBackAsTheirKeys) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    const Case cases[] = {
        {SDLK_UP, "Up"},
        {SDLK_a, "A"},
        {SDLK_ESCAPE, "Escape"},
        {SDLK_SPACE, "Space"},
        {GamepadKey(SDL_CONTROLLER_BUTTON_A), "Gamepad A"},
        {GamepadKey(SDL_CONTROLLER_BUTTON_DPAD_LEFT), "Gamepad DPLeft"},
        {GamepadKey(SDL_CONTROLLER_BUTTON_START), "Gamepad Start"},
        {GamepadAxisKey(SDL_CONTROLLER_AXIS_LEFTX, false), "Gamepad LeftX-"},
        {GamepadAxisKey(SDL_CONTROLLER_AXIS_RIGHTY, true), "Gamepad RightY+"},
        {GamepadAxisKey(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, true), "Gamepad RightTrigger"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyName(c.key), c.name);
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    }
    EXPECT_EQ(KeyFromName("gamepad leftx-"), GamepadAxisKey(SDL_CONTROLLER_AXIS_LEFTX, false));
    EXPECT_EQ(KeyFromName("Gamepad RightTrigger+"),
              GamepadAxisKey(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, true));
}

TEST(GamepadKeysTest, HalfNamesAndImpossibleDirectionsAreNoKeys) {
    for (const char* name : {"Gamepad LeftX", "Gamepad LeftTrigger-", "Gamepad LeftX*", "Gamepad ",
                             "Gamepad Nothing", "LeftX-"}) {
        EXPECT_EQ(KeyFromName(name), SDLK_UNKNOWN) << name;
    }
    EXPECT_FALSE(GamepadAxisOf(GamepadAxisKey(SDL_CONTROLLER_AXIS_TRIGGERLEFT, false)));
    EXPECT_FALSE(IsGamepadKey(SDLK_a));
    EXPECT_TRUE(IsGamepadKey(GamepadAxisKey(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, true)));
}

}  // namespace
}  // namespace engine
