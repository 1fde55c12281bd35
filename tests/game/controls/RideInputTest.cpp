// What the ride reads of the player's devices: the pause is asked for by a pause binding or by
// unplugging the gamepad that steers (not another), and the pad in the player's hands rumbles
// on a crash and a close overtake unless the player turned it off.

#include "game/controls/RideInput.h"

#include <gtest/gtest.h>

#include "BindingsGuard.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformInput.h"
#include "game/controls/ControlSettings.h"
#include "game/controls/Rumble.h"
#include "game/core/SettingsKeys.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/VirtualPad.h"

namespace game::controls {
namespace {

using testsupport::VirtualPad;

class RideInputTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!pads.ok()) GTEST_SKIP() << "SDL's game controller subsystem does not start here";
        InstallPadSteering(*game.input);
    }
    void Frame() {
        VirtualPad::Pump();
        game.engine.RunFrame(1.0f / 60.0f);
    }

    BindingsGuard guard;
    testsupport::PadSubsystem pads;
    testsupport::HeadlessGame game;
};

TEST_F(RideInputTest, UnpluggingTheSteeringPadAsksForThePauseOnce) {
    VirtualPad steering(1), idle(2);
    Frame();
    steering.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Frame();
    EXPECT_FALSE(RideInput::PauseRequested());

    idle.Unplug();
    Frame();
    EXPECT_FALSE(RideInput::PauseRequested()) << "the pad that did not steer";
    steering.Unplug();
    Frame();
    EXPECT_TRUE(RideInput::PauseRequested()) << "the rider would ride on unsteered";
    Frame();
    EXPECT_FALSE(RideInput::PauseRequested());
}

TEST_F(RideInputTest, EveryPauseBindingAsksForThePause) {
    for (const char* key : {"Escape", "P", "Gamepad Start"}) {
        game.input->PlayScript(engine::InputScript::Parse(
            std::string(R"({"t": 0, "key": ")") + key + R"(", "down": true})" + "\n" +
            R"({"t": 0, "key": ")" + key + R"(", "down": false})"));
        Frame();
        EXPECT_TRUE(RideInput::PauseRequested()) << key;
        Frame();
        EXPECT_FALSE(RideInput::PauseRequested()) << key << " held is no second pause";
    }
}

TEST_F(RideInputTest, ThePadRumblesOnACrashAndLightlyOnACloseOvertakeUnlessTurnedOff) {
    VirtualPad pad;
    Frame();
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    RumbleCrash();
    EXPECT_EQ(pad.rumbles(), 1);
    const unsigned short crashLow = pad.rumbleLow();
    RumbleCloseOvertake();
    EXPECT_EQ(pad.rumbles(), 2);
    EXPECT_LT(pad.rumbleLow() + pad.rumbleHigh(), crashLow) << "a tap, lighter than the crash";

    StoreOption(keys::ControlsRumble, 0);
    RumbleCrash();
    RumbleCloseOvertake();
    EXPECT_EQ(pad.rumbles(), 2);
}

}  // namespace
}  // namespace game::controls
