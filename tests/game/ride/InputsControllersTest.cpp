#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Projector.h"
#include "engine/ui/Button.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

class RideButtonsTest : public testing::Test {
  protected:
    void SetUp() override { scene.RunFrames(1); }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_F(RideButtonsTest, ThrottleAndBrakeAreHeldForAsLongAsThePress) {
    scene.throttleButton->OnPress(true);
    scene.brakeButton->OnPress(true);
    EXPECT_TRUE(rider.accelerBtnPressed);
    EXPECT_TRUE(rider.accelerBtnReleased);

    scene.throttleButton->OnPress(false);
    EXPECT_FALSE(rider.accelerBtnPressed);
    EXPECT_TRUE(rider.accelerBtnReleased);
    scene.brakeButton->OnPress(false);
    EXPECT_FALSE(rider.accelerBtnReleased);
}

struct HornCase {
    std::string label;
    bool inTunnel;
    bool lightAfter;
    float aspectAfter;
};

void PrintTo(const HornCase& c, std::ostream* os) {
    *os << c.label;
}

class HornTest : public testing::TestWithParam<HornCase> {
  protected:
    void SetUp() override { scene.RunFrames(1); }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_P(HornTest, SoundsWithAHeadlightFlashWhilePressed) {
    const HornCase& c = GetParam();
    rider.isBikeInTonnel = c.inTunnel;
    rider.signalBeepSound->SetEnabled(false);

    scene.hornButton->OnPress(true);
    EXPECT_TRUE(rider.frontLight->enabled());
    EXPECT_FLOAT_EQ(rider.frontLight->aspectRatio, 2.5f);
    EXPECT_TRUE(rider.signalBeepSound->enabled());
    EXPECT_TRUE(rider.signalBeepSound->isPlaying());

    scene.hornButton->OnPress(false);
    EXPECT_EQ(rider.frontLight->enabled(), c.lightAfter);
    EXPECT_FLOAT_EQ(rider.frontLight->aspectRatio, c.aspectAfter);
    EXPECT_FALSE(rider.signalBeepSound->isPlaying());
    EXPECT_TRUE(rider.signalBeepSound->enabled());
}

INSTANTIATE_TEST_SUITE_P(Tunnel, HornTest,
                         testing::Values(HornCase{"OutsideATunnel", false, false, 2.5f},
                                         HornCase{"InsideATunnel", true, true, 2.0f}),
                         [](const testing::TestParamInfo<HornCase>& info) {
                             return info.param.label;
                         });

}  // namespace
}  // namespace game
