// Gamepads plugged in and out during a ride, through SDL's own events: the pad that steers is
// followed, its unplugging is signalled for one frame (the ride pauses on it) while another
// pad's is not, what it held is let go, its sticks and triggers press keys as they pass half
// way, its own steering comes by its GUID, and rumble reaches it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../support/VirtualPad.h"
#include "engine/core/Engine.h"
#include "engine/input/GamepadKeys.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformInput.h"

namespace engine {
namespace {

using testsupport::VirtualPad;

class GamepadsTest : public testing::Test {
  protected:
    GamepadsTest() {
        auto owned = std::make_unique<PlatformInput>();
        input = owned.get();
        engine.SetInput(std::move(owned));
    }
    void SetUp() override {
        if (!pads.ok()) GTEST_SKIP() << "SDL's game controller subsystem does not start here";
    }

    /// SDL's events, then one frame.
    void Frame() {
        VirtualPad::Pump();
        engine.RunFrame(1.0f / 60.0f);
    }

    testsupport::PadSubsystem pads;
    Engine engine;
    PlatformInput* input = nullptr;
};

TEST_F(GamepadsTest, UnpluggingThePadThatSteersIsSignalledForOneFrame) {
    VirtualPad pad;
    Frame();
    ASSERT_EQ(input->gamepads().pads().size(), 1u);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 26000);
    Frame();
    EXPECT_EQ(input->steeringPad(), pad.id());
    EXPECT_GT(Input::acceleration().x, 0.5f);

    pad.Unplug();
    Frame();
    EXPECT_TRUE(Input::steeringDeviceLost());
    EXPECT_TRUE(input->gamepads().pads().empty());
    Frame();
    EXPECT_FALSE(Input::steeringDeviceLost()) << "one frame only";
}

TEST_F(GamepadsTest, UnpluggingAPadThatDoesNotSteerIsNoSignal) {
    struct Case {
        const char* who;
        bool otherPadSteers;  ///< else the keyboard steers
    };
    for (const Case c : {Case{"another pad steers", true}, Case{"the keys steer", false}}) {
        VirtualPad steering(1), idle(2);
        Frame();
        if (c.otherPadSteers) {
            steering.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -26000);
        } else {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_LEFT;
            Input::HandleEvent(key);
        }
        Frame();
        idle.Unplug();
        Frame();
        EXPECT_FALSE(Input::steeringDeviceLost()) << c.who;
        EXPECT_LT(Input::acceleration().x, 0.0f) << c.who << ": the steering goes on";
        SDL_Event release{};
        release.type = SDL_KEYUP;
        release.key.keysym.sym = SDLK_LEFT;
        Input::HandleEvent(release);
    }
}

TEST_F(GamepadsTest, AStickPushedFromTheDpadTakesTheSteeringAndUnpluggingThenSignals) {
    VirtualPad pad;
    Frame();
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Frame();
    EXPECT_EQ(input->steeringPad(), pad.id()) << "the d-pad steers like keys, for its pad";
    pad.Unplug();
    Frame();
    EXPECT_TRUE(Input::steeringDeviceLost());
}

TEST_F(GamepadsTest, WhatAnUnpluggedPadHeldIsLetGo) {
    VirtualPad pad;
    Frame();
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    Frame();
    ASSERT_TRUE(Input::GetKey("Gamepad A"));
    ASSERT_TRUE(Input::GetKey("Gamepad RightTrigger"));
    pad.Unplug();
    Frame();
    EXPECT_FALSE(Input::GetKey("Gamepad A")) << "nothing stays held by a pad that is gone";
    EXPECT_FALSE(Input::GetKey("Gamepad RightTrigger"));
}

TEST_F(GamepadsTest, SticksAndTriggersPressTheirKeysPastHalfWayAndLetGoBelowAThird) {
    struct Step {
        short value;
        bool left, right;
    };
    const Step steps[] = {
        {-15000, false, false},  // under half way
        {-17000, true, false},   // past it
        {-12000, true, false},   // back between a third and half: still held
        {-11000, false, false},  // under a third
        {30000, false, true},   {0, false, false},
    };
    VirtualPad pad;
    Frame();
    for (const Step& step : steps) {
        pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, step.value);
        Frame();
        EXPECT_EQ(Input::GetKey("Gamepad LeftX-"), step.left) << step.value;
        EXPECT_EQ(Input::GetKey("Gamepad LeftX+"), step.right) << step.value;
    }
}

TEST_F(GamepadsTest, APadGetsItsOwnSteeringByItsGuid) {
    std::vector<std::string> asked;
    input->gamepads().SetSteeringLookup(
        [&](std::string_view guid) -> std::optional<DeviceSteering> {
            asked.emplace_back(guid);
            return DeviceSteering{0.5f, 0.0f};
        });
    VirtualPad pad;
    Frame();
    ASSERT_EQ(asked, (std::vector<std::string>{pad.guid()}));
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frame();
    EXPECT_NEAR(Input::acceleration().x, 0.5f, 1e-3f) << "its own half sensitivity";

    input->gamepads().SetSteering(pad.guid(), {2.0f, 0.0f});
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 8192);
    Frame();
    EXPECT_NEAR(Input::acceleration().x, 0.5f, 1e-3f) << "changed at once: a quarter, doubled";
}

TEST_F(GamepadsTest, RumbleReachesThePadThatSteers) {
    VirtualPad first(1), second(2);
    Frame();
    second.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 26000);
    Frame();
    EXPECT_TRUE(Input::Rumble(1.0f, 0.5f, 0.3f));
    EXPECT_EQ(first.rumbles(), 0);
    EXPECT_EQ(second.rumbles(), 1);
    EXPECT_EQ(second.rumbleLow(), 65535);
    EXPECT_EQ(second.rumbleHigh(), 32768);
}

}  // namespace
}  // namespace engine
