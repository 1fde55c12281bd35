// The trigger volumes beside and ahead of the rider, as the crash parts place them.
#include "game/ride/SidesTrigers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

class SideVolumesTest : public testing::Test {
  protected:
    SideVolumesTest() {
        scene.AddCrashParts();
        scene.RunFrames(1);
        // Standing still, so only the volumes speak: no ray, no steering, no motion.
        rider.SetGameState(GameState::Stopped);
        rider.speed = 0.0f;
    }

    struct Flags {
        bool left, right, front;
        bool operator==(const Flags&) const = default;
    };
    Flags Touches() const { return {rider.leftCarTouch, rider.rightCarTouch, rider.frontCarTouch}; }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

struct PlaceCase {
    std::string label;
    float x;  ///< world; the rider's right is -x
    float z;  ///< world; the rider looks along -z
    int layer;
    bool left, right, front;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.label;
}

class PlaceTest : public SideVolumesTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, EachVolumeReportsCarsAndRoadsideObjectsOnItsOwnSide) {
    const PlaceCase& c = GetParam();
    engine::GameObject* thing = scene.AddCar(c.x, c.z);
    thing->layer = c.layer;
    scene.RunFrames(2);
    EXPECT_EQ(Touches(), (Flags{c.left, c.right, c.front}));

    // Out to the side it is on (or, from ahead, to the left): a move through the rider would
    // be a move no car makes.
    thing->transform().SetPosition({c.x < 0.0f ? c.x - 20.0f : c.x + 20.0f, 1.0f, c.z});
    scene.RunFrames(2);
    EXPECT_EQ(Touches(), (Flags{false, false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTest,
    testing::Values(
        // Beside: grazing the bike's side by 0.15; the car's nose reaches past the bike's.
        PlaceCase{"CarOnTheRight", -1.3f, 0.0f, RiderScene::kCarLayer, false, true, false},
        PlaceCase{"CarOnTheLeft", 1.3f, 0.0f, RiderScene::kCarLayer, true, false, false},
        PlaceCase{"RoadsideOnTheRight", -1.3f, 0.0f, RiderScene::kWallLayer, false, true, false},
        // Right ahead: the car's tail 0.2 in front of the bike's nose.
        PlaceCase{"CarAhead", 0.0f, -1.5f - 2.25f, RiderScene::kCarLayer, false, false, true},
        PlaceCase{"OtherLayerOnTheRight", -1.3f, 0.0f, 0, false, false, false}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.label; });

TEST_F(SideVolumesTest, TheFirstThingToLeaveClearsTheSideThoughAnotherIsStillThere) {
    engine::GameObject* first = scene.AddCar(-1.3f);
    scene.AddCar(-1.5f);
    scene.RunFrames(2);
    ASSERT_TRUE(rider.rightCarTouch);
    first->transform().SetPosition({-1.3f, 1.0f, 50.0f});
    scene.RunFrames(2);
    EXPECT_FALSE(rider.rightCarTouch);
}

}  // namespace
}  // namespace game
