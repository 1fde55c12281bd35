// The ride through the player's bindings: the throttle follows its keys wherever they are
// bound, the horn and the wheelie answer theirs while riding, and a crash shakes the pad once.

#include <gtest/gtest.h>

#include "../controls/BindingsGuard.h"
#include "RiderScene.h"
#include "engine/input/PlatformInput.h"
#include "engine/render/Projector.h"
#include "game/controls/ControlSettings.h"

#include "game/ride/PlayerControls.h"
#include "tests/support/VirtualPad.h"

namespace game {
namespace {

using controls::ActiveBindings;
using controls::RideAction;

class RideBindingsTest : public testing::Test {
  protected:
    void SetUp() override { scene.RunFrames(1); }

    controls::BindingsGuard guard;
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_F(RideBindingsTest, TheThrottleFollowsItsBindingsAndLeavesTheOldKey) {
    ActiveBindings().Clear(RideAction::Throttle, 0);
    ASSERT_EQ(ActiveBindings().Bind(RideAction::Throttle, 1, SDLK_i),
              controls::ControlBindings::BindResult::Bound);
    scene.SetInputs({"Up"});
    scene.RunFrames(30);
    EXPECT_EQ(rider.TargetSpeed, rider.minSpeed) << "Up is no throttle any more";
    scene.SetInputs({"I"});
    scene.RunFrames(30);
    EXPECT_GT(rider.TargetSpeed, rider.minSpeed + 1.0f);
}

TEST_F(RideBindingsTest, TheHornSoundsWithItsFlashWhileItsKeyIsHeld) {
    scene.SetInputs({"H"});
    scene.RunFrames(1);
    scene.RunFrames(1);
    EXPECT_TRUE(rider.frontLight->enabled()) << "the flash lasts while the key is held";
    EXPECT_FLOAT_EQ(rider.frontLight->aspectRatio, 2.5f);
    scene.SetInputs({});
    scene.RunFrames(1);
    EXPECT_FALSE(rider.frontLight->enabled());
}

TEST_F(RideBindingsTest, TheWheelieKeyLiftsTheFrontWithAFullGaugeOnlyWhileRiding) {
    scene.RideAt(100.0f);  // fast enough that the front wheel stays up once lifted
    rider.rearUpCharge = 1.0f;
    rider.SetGameState(GameState::Pause);
    scene.SetInputs({"Space"});
    scene.RunFrames(2);
    EXPECT_FALSE(rider.isRearUpActive) << "a paused ride keeps its front wheel down";
    rider.SetGameState(GameState::Playing);
    scene.SetInputs({});
    scene.RunFrames(1);
    scene.SetInputs({"Space"});
    scene.RunFrames(1);
    EXPECT_TRUE(rider.isRearUpActive);
}

TEST_F(RideBindingsTest, ACrashRumblesThePadOnce) {
    testsupport::PadSubsystem pads;
    if (!pads.ok()) GTEST_SKIP() << "SDL's game controller subsystem does not start here";
    testsupport::VirtualPad pad;
    testsupport::VirtualPad::Pump();
    scene.RunFrames(1);
    rider.SetGameState(GameState::Dead);
    rider.SetGameState(GameState::Dead);
    EXPECT_EQ(pad.rumbles(), 1);
}

}  // namespace
}  // namespace game
