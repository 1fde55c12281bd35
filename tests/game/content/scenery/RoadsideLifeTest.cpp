// The roadside's actors and hazards as the segments get them: asleep while the rider is far,
// their volumes reached by the rider's body alone, the figures frightened by a rider passing
// in the nearest lane, the water ending only the rider's ride, the log closing its own lane.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Animator.h"
#include "game/content/art/Tuning.h"
#include "game/content/scenery/Animals.h"
#include "game/content/scenery/RoadHazards.h"
#include "game/content/scenery/RoadsideFigures.h"
#include "game/content/scenery/RoadsideMovers.h"
#include "game/content/scenery/RoadsideProps.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/CrashLayers.h"
#include "game/ride/PlayerControls.h"
#include "game/scenery/AnimationFlags.h"
#include "game/scenery/SceneryLayers.h"
#include "game/scenery/WakeZone.h"

namespace game::content {
namespace {

const HighwayTuning& Highway() {
    return Tuning::Game().highway;
}

/// Just beyond the border on the rider's right (-x).
float RightVerge(float out) {
    return Highway().BarrierFaceXs()[0] - out;
}

struct ActorCase {
    const char* name;
    std::function<void(engine::Transform&)> place;  ///< at z = 0 by the road
};

void PrintTo(const ActorCase& c, std::ostream* os) {
    *os << c.name;
}

class RoadsideActorTest : public testing::TestWithParam<ActorCase> {
  protected:
    RoadsideActorTest() {
        // Built whole before it wakes, as a segment's pool is filled.
        root = scene.Build([] {
            engine::GameObject* segment = engine::GameObject::Create("Segment");
            GetParam().place(segment->transform());
            return segment;
        });
    }

    std::vector<WakeZone*> Zones() const { return root->GetComponentsInChildren<WakeZone>(true); }

    SceneryScene scene;
    engine::GameObject* root = nullptr;
};

TEST_P(RoadsideActorTest, SleepsWhileTheRiderIsFarAndWakesAsItComes) {
    scene.PlaceRider({-4.0f, 0.5f, 600.0f});
    scene.RunSteps(2);
    const std::vector<WakeZone*> zones = Zones();
    ASSERT_FALSE(zones.empty());
    for (const WakeZone* zone : zones) {
        EXPECT_FALSE(zone->awake());
        for (const engine::Component* sleeper : zone->sleepers) EXPECT_FALSE(sleeper->enabled());
    }
    scene.PlaceRider({-4.0f, 0.5f, 2.0f});
    scene.RunSteps(2);
    for (const WakeZone* zone : zones) {
        EXPECT_TRUE(zone->awake());
        for (const engine::Component* sleeper : zone->sleepers) EXPECT_TRUE(sleeper->enabled());
    }
}

TEST_P(RoadsideActorTest, ItsVolumesReachTheRidersBodyAloneAndBelongToNoBody) {
    scene.RunSteps(1);
    for (const engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>(true)) {
        if (!collider->isTrigger()) continue;
        const int layer = collider->gameObject().layer;
        EXPECT_TRUE(layer == scenery_layers::RiderSense || layer == scenery_layers::RiderHazard)
            << collider->gameObject().name << " on layer " << layer;
        // A volume under a moving body is part of that body: a wake zone there would stand
        // in the rider's way as a wall.
        EXPECT_EQ(collider->attachedRigidbody(), nullptr) << collider->gameObject().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actors, RoadsideActorTest,
    testing::Values(
        ActorCase{"DesertPedestrian",
                  [](engine::Transform& t) {
                      AddDesertPedestrian(t, {RightVerge(2.5f), 0.0f, 0.0f}, 0.0f, 0);
                  }},
        ActorCase{"CityPedestrian",
                  [](engine::Transform& t) {
                      AddCityPedestrian(t, {RightVerge(3.0f), 0.0f, 0.0f}, 180.0f, 1);
                  }},
        ActorCase{"Warrior",
                  [](engine::Transform& t) {
                      AddWarrior(t, {RightVerge(3.0f), 0.0f, 0.0f}, 90.0f);
                  }},
        ActorCase{"Camel",
                  [](engine::Transform& t) {
                      AddCamel(t, {RightVerge(12.0f), 0.0f, 0.0f}, 0.0f);
                  }},
        ActorCase{"Tractor",
                  [](engine::Transform& t) {
                      AddRoadsideMover(t, MoverKind::Tractor, {RightVerge(12.0f), 0.0f, 0.0f});
                  }},
        ActorCase{"DoorShed",
                  [](engine::Transform& t) {
                      AddDoorShed(t, {RightVerge(12.0f), 0.0f, 0.0f});
                  }},
        ActorCase{"Water",
                  [](engine::Transform& t) { AddWaterCrossing(t, 0.5f, 20.0f, 0.0f, 14.0f); }},
        ActorCase{"SwayingSign",
                  [](engine::Transform& t) {
                      AddSwayingSign(t, {RightVerge(1.5f), 0.0f, 0.0f}, glm::vec4(1.0f));
                  }},
        ActorCase{"SwayingPalm",
                  [](engine::Transform& t) {
                      AddSwayingPalm(t, {RightVerge(6.0f), 0.0f, 0.0f}, 1.0f);
                  }},
        ActorCase{"LightShaft",
                  [](engine::Transform& t) {
                      AddLightShaft(t, {RightVerge(1.0f), 0.0f, 0.0f}, 7.0f, glm::vec4(1.0f));
                  }},
        ActorCase{"OverpassEcho", [](engine::Transform& t) { AddOverpassEcho(t, 0.0f, 30.0f); }}),
    [](const testing::TestParamInfo<ActorCase>& info) { return std::string(info.param.name); });

struct PassCase {
    const char* name;
    int side;  ///< 0: the rider's right (-x), 1: its left
    float yaw;
    bool warrior;
};

class FigurePassTest : public testing::TestWithParam<PassCase> {};

/// A rider riding down the nearest lane past a figure on the verge sets its fright (or the
/// warrior's attack) off, whichever way the figure faces.
TEST_P(FigurePassTest, ARiderPassingInTheNearestLaneSetsItOff) {
    SceneryScene scene;
    const PassCase& c = GetParam();
    const auto faces = Highway().BarrierFaceXs();
    const float verge = c.side == 0 ? faces[0] - 2.5f : faces[1] + 2.5f;
    const float lane = Highway().laneCenters[c.side == 0 ? 0 : 3];
    engine::GameObject* figure = nullptr;
    scene.Build([&] {
        engine::GameObject* segment = engine::GameObject::Create("Segment");
        figure = c.warrior
                     ? AddWarrior(segment->transform(), {verge, 0.0f, 0.0f}, c.yaw)
                     : AddDesertPedestrian(segment->transform(), {verge, 0.0f, 0.0f}, c.yaw, 0);
        return segment;
    });
    auto* anim = figure->GetComponent<engine::render::Animator>();
    const std::string_view flag = c.warrior ? anim_flag::AllowAttack : anim_flag::AllowFright;
    bool setOff = false;
    for (float z = 80.0f; z > -40.0f && !setOff; z -= 0.6f) {  // 30 units/s
        scene.PlaceRider({lane, 0.5f, z});
        scene.RunSteps(1);
        setOff = anim->GetBool(flag);
    }
    EXPECT_TRUE(setOff);
}

INSTANTIATE_TEST_SUITE_P(Figures, FigurePassTest,
                         testing::Values(PassCase{"RightFacingOn", 0, 0.0f, false},
                                         PassCase{"RightFacingBack", 0, 180.0f, false},
                                         PassCase{"LeftFacingOn", 1, 0.0f, false},
                                         PassCase{"WarriorFacingTheRoad", 0, -90.0f, true}),
                         [](const testing::TestParamInfo<PassCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RoadsideWaterTest, ACarDrivingThroughLeavesTheRideOnAndTheRiderRidingInEndsIt) {
    SceneryScene scene;
    scene.Build([] {
        engine::GameObject* segment = engine::GameObject::Create("Segment");
        AddWaterCrossing(segment->transform(), 0.5f, 18.0f, 0.0f, 14.0f);
        return segment;
    });
    scene.PlaceRider({-4.0f, 0.5f, 30.0f});  // awake, beside it
    engine::GameObject* car = scene.AddCar({8.0f, 0.75f, 20.0f});
    for (float z = 20.0f; z > -20.0f; z -= 0.5f) {
        car->transform().SetPosition({8.0f, 0.75f, z});
        scene.RunSteps(1);
    }
    EXPECT_EQ(scene.rider->CurrentGameState, GameState::Playing);

    scene.PlaceRider({8.0f, 0.5f, 0.0f});
    scene.RunSteps(2);
    EXPECT_EQ(scene.rider->CurrentGameState, GameState::Dead);
    EXPECT_EQ(keys::GameOverType.Get(), "Water");
}

/// The log lies across its own lane whichever way it was placed: a ray down that lane stops
/// at it, one down the next lane runs on.
TEST(RoadsideLogTest, ItClosesItsLaneAndLeavesTheNextOneOpen) {
    SceneryScene scene;
    const auto& lanes = Highway().laneCenters;
    engine::GameObject* log = nullptr;
    scene.Build([&] {
        engine::GameObject* segment = engine::GameObject::Create("Segment");
        log = AddWoodLog(segment->transform(), {lanes[1], 0.0f, 0.0f});
        log->transform().SetLocalEulerAngles({0.0f, 33.0f, 0.0f});  // as a scene might leave it
        return segment;
    });
    log->SetActive(false);
    log->SetActive(true);
    scene.RunSteps(1);
    const std::uint32_t roadside = 1u << crash_layers::Roadside;
    engine::RaycastHit hit;
    EXPECT_TRUE(
        engine::Physics::Raycast({lanes[1], 0.5f, 20.0f}, {0, 0, -1}, 40.0f, roadside, hit));
    EXPECT_FALSE(
        engine::Physics::Raycast({lanes[2], 0.5f, 20.0f}, {0, 0, -1}, 40.0f, roadside, hit));
    EXPECT_FALSE(
        engine::Physics::Raycast({lanes[0], 0.5f, 20.0f}, {0, 0, -1}, 40.0f, roadside, hit));
}

}  // namespace
}  // namespace game::content
