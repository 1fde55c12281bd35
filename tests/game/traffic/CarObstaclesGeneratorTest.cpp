#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "engine/core/Random.h"

namespace game::test {
namespace {

class CarObstaclesGeneratorTest : public TrafficTest {
  protected:
    /// One-way by default; the pool holds one kind of bare car and the police entry.
    void Build(const char* mode = "OneWayMode", glm::vec3 zoneScale = glm::vec3(1.0f)) {
        SetMode(mode);
        engine::Random::Seed(7);
        pool = &MakePool({{MarkerCar("Car_A"), {}, 40}, {MarkerCar("Car_Police"), {}, 1}});
        spawner = &MakeSpawner(zoneScale);
        controls->minSpeed = 10.0f;
        controls->speed = 30.0f;
    }

    /// The cars placed since the last call.
    std::vector<engine::GameObject*> NewlyPlaced() {
        std::vector<engine::GameObject*> placed;
        for (engine::GameObject* car : pool->carList) {
            if (car->activeSelf() && !seen.contains(car)) {
                seen.insert(car);
                placed.push_back(car);
            }
        }
        return placed;
    }

    int LaneOf(const engine::GameObject& car) const {
        return LaneIndexOf(kLanes, car.transform().position().x);
    }

    CarPoolManager* pool = nullptr;
    CarObstaclesGenerator* spawner = nullptr;
    std::set<engine::GameObject*> seen;
};

TEST_F(CarObstaclesGeneratorTest, SpawnsOnlyAboveElevenTenthsOfMinimumSpeed) {
    Build();
    const float threshold = 1.1f * controls->minSpeed;
    struct Case {
        float speed;
        GameState state;
        size_t placed;
    };
    for (const Case& c : {Case{threshold, GameState::Playing, 0},
                          Case{std::nextafter(threshold, 100.0f), GameState::Playing, 1},
                          Case{controls->minSpeed, GameState::Playing, 0},
                          Case{30.0f, GameState::Pause, 0}, Case{30.0f, GameState::Dead, 0}}) {
        SCOPED_TRACE(c.speed);
        controls->speed = c.speed;
        controls->SetGameState(c.state);
        RunFrame();
        EXPECT_EQ(NewlyPlaced().size(), c.placed);
    }
}

TEST_F(CarObstaclesGeneratorTest, PlacesOneCarPerFrameWhileTheZoneIsEmpty) {
    Build();
    for (int frame = 0; frame < 5; ++frame) {
        RunFrame();
        EXPECT_EQ(NewlyPlaced().size(), 1u);
    }
}

TEST_F(CarObstaclesGeneratorTest, TheFirstFrameOfTheRideFillsTheRoadUpToTheZone) {
    controls->SetGameState(GameState::Pause);
    Build("TwoWayMode");
    spawner->prefillFrom = 50.0f;
    spawner->prefillSpacing = 40.0f;
    controls->speed = controls->minSpeed;  // too slow for the zone's own cars
    RunFrames(3);
    EXPECT_TRUE(NewlyPlaced().empty()) << "not before the ride is on";

    controls->SetGameState(GameState::Playing);
    RunFrame();
    const std::vector<engine::GameObject*> placed = NewlyPlaced();
    // One every 40 (and up to 20 more) from 50 up to 40 short of the zone.
    const float zoneAhead = spawner->transform().localPosition().z;
    EXPECT_EQ(placed.size(), static_cast<size_t>((zoneAhead - 40.0f - 50.0f) / 40.0f) + 1);
    int oncoming = 0;
    for (engine::GameObject* car : placed) {
        const float ahead = rider->transform().position().z - car->transform().position().z;
        EXPECT_GE(ahead, 50.0f);
        EXPECT_LT(ahead, zoneAhead);
        const bool inOncomingLane = LaneOf(*car) >= 2;
        oncoming += inOncomingLane ? 1 : 0;
        EXPECT_NEAR(car->transform().forward().z, inOncomingLane ? 1.0f : -1.0f, 1e-5f);
    }
    EXPECT_EQ(spawner->rearLanesCarsCount, oncoming);
    EXPECT_EQ(spawner->sameDirLanesCarsCount, static_cast<int>(placed.size()) - oncoming);

    RunFrames(30);
    EXPECT_TRUE(NewlyPlaced().empty()) << "only once";
}

TEST_F(CarObstaclesGeneratorTest, AnyCarInsideTheZoneBlocksSpawning) {
    Build();
    RunFrame();
    engine::GameObject& first = *NewlyPlaced().at(0);
    engine::GameObject* untagged = engine::GameObject::Create("Sign");
    untagged->AddComponent<engine::BoxCollider>();
    spawner->OnTriggerEnter(ColliderOf(*untagged));
    spawner->OnTriggerEnter(ColliderOf(first));
    spawner->OnTriggerEnter(ColliderOf(first));  // a second contact of the same car
    RunFrames(10);
    EXPECT_TRUE(NewlyPlaced().empty());

    spawner->OnTriggerExit(ColliderOf(first));
    RunFrame();
    EXPECT_TRUE(NewlyPlaced().empty()) << "one of its two contacts is still on";
    spawner->OnTriggerExit(ColliderOf(first));
    RunFrame();
    EXPECT_EQ(NewlyPlaced().size(), 1u);
}

TEST_F(CarObstaclesGeneratorTest, PlacesCarsInLanesAtTheZoneFacingTheRidersWay) {
    for (const char* mode : {"OneWayMode", "PolicePursuitMode", "TimeTrialMode"}) {
        SCOPED_TRACE(mode);
        Build(mode);
        std::set<int> lanes;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrame();
            for (engine::GameObject* car : NewlyPlaced()) {
                const engine::Transform& t = car->transform();
                lanes.insert(LaneOf(*car));
                EXPECT_FLOAT_EQ(t.position().x, kLanes[static_cast<size_t>(LaneOf(*car))]);
                EXPECT_FLOAT_EQ(t.position().y, 0.0f);
                EXPECT_FLOAT_EQ(t.position().z, spawner->transform().position().z);
                EXPECT_NEAR(t.forward().z, -1.0f, 1e-5f);
            }
        }
        EXPECT_EQ(lanes, (std::set<int>{0, 1, 2, 3}));
        EXPECT_EQ(spawner->sameDirLanesCarsCount, 0);
        EXPECT_EQ(spawner->rearLanesCarsCount, 0);
        engine::Destroy(&pool->gameObject());
        engine::Destroy(&spawner->gameObject());
        RunFrame();
        seen.clear();
    }
}

TEST_F(CarObstaclesGeneratorTest, TwoWayOncomingLanesFaceTheRiderAndAreCounted) {
    Build("TwoWayMode");
    for (int frame = 0; frame < 40; ++frame) {
        const int same = spawner->sameDirLanesCarsCount;
        const int rear = spawner->rearLanesCarsCount;
        RunFrame();
        for (engine::GameObject* car : NewlyPlaced()) {
            const bool oncoming = LaneOf(*car) >= 2;
            EXPECT_NEAR(car->transform().forward().z, oncoming ? 1.0f : -1.0f, 1e-5f);
            EXPECT_EQ(spawner->rearLanesCarsCount, rear + (oncoming ? 1 : 0));
            EXPECT_EQ(spawner->sameDirLanesCarsCount, same + (oncoming ? 0 : 1));
        }
    }
}

TEST_F(CarObstaclesGeneratorTest, TwoWayFillsTheOncomingLanesWhileTheyHaveFewerCars) {
    Build("TwoWayMode");
    struct Case {
        int rear;
        int same;
        std::set<int> lanes;
    };
    for (const Case& c : {Case{0, 1, {2, 3}}, Case{3, 5, {2, 3}}, Case{2, 2, {0, 1, 2, 3}},
                          Case{4, 1, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(testing::Message() << c.rear << " oncoming, " << c.same << " same way");
        std::set<int> lanes;
        for (int frame = 0; frame < 30; ++frame) {
            spawner->rearLanesCarsCount = c.rear;
            spawner->sameDirLanesCarsCount = c.same;
            RunFrame();
            for (engine::GameObject* car : NewlyPlaced()) {
                lanes.insert(LaneOf(*car));
                car->SetActive(false);
                seen.erase(car);
            }
        }
        EXPECT_EQ(lanes, c.lanes);
    }
}

TEST_F(CarObstaclesGeneratorTest, AnEntryWithoutIdleCarsSkipsTheFrame) {
    SetMode("OneWayMode");
    engine::Random::Seed(3);
    pool = &MakePool({{MarkerCar("Car_A"), {}, 1},
                      {MarkerCar("Car_B"), {}, 40},
                      {MarkerCar("Car_Police"), {}, 1}});
    spawner = &MakeSpawner();
    controls->speed = 30.0f;
    pool->obstacles[0].pool[0]->SetActive(true);
    seen.insert(pool->obstacles[0].pool[0]);

    int placed = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrame();
        placed += static_cast<int>(NewlyPlaced().size());
    }
    EXPECT_GT(placed, 0);
    EXPECT_LT(placed, 20) << "a frame that picks the busy entry places nothing";
}

TEST_F(CarObstaclesGeneratorTest, ZoneShortensAtTheDistanceBands) {
    Build("OneWayMode", {2.0f, 3.0f, 1.0f});
    controls->speed = 0.0f;
    struct Case {
        float distance;
        float zScale;
    };
    for (const Case& c : {Case{4000.0f, 1.0f}, Case{4000.5f, 0.8f}, Case{6000.0f, 0.8f},
                          Case{6000.5f, 0.6f}, Case{10000.0f, 0.6f}, Case{10000.5f, 0.4f}}) {
        SCOPED_TRACE(c.distance);
        controls->Distance = c.distance;
        RunFrames(2);  // at least one physics step
        EXPECT_EQ(spawner->transform().localScale(), glm::vec3(2.0f, 3.0f, c.zScale));
    }
}

TEST_F(CarObstaclesGeneratorTest, TimeTrialKeepsTheScenesZone) {
    Build("TimeTrialMode");
    controls->speed = 0.0f;
    controls->Distance = 20000.0f;
    RunFrames(3);
    EXPECT_TRUE(spawner->isItTimeTrialMode);
    EXPECT_EQ(spawner->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(CarObstaclesGeneratorTest, TracesTheNearestCarAheadInTheRidersLane) {
    Build();
    controls->speed = 0.0f;
    rider->transform().SetPosition({kLanes[1] + 0.8f, 0.0f, -100.0f});
    EXPECT_FALSE(spawner->NearestCarAheadInRiderLane());

    struct Placement {
        int lane;
        float z;
    };
    const std::vector<Placement> placements{
        {1, -160.0f}, {1, -130.0f}, {0, -110.0f}, {1, -90.0f}, {2, -105.0f}};
    for (size_t i = 0; i < placements.size(); ++i) {
        engine::GameObject& car = *pool->carList[i];
        car.transform().SetPosition(
            {kLanes[static_cast<size_t>(placements[i].lane)], 0.0f, placements[i].z});
        car.SetActive(true);
    }
    EXPECT_FLOAT_EQ(spawner->NearestCarAheadInRiderLane().value(), 30.0f);
    pool->carList[1]->SetActive(false);
    EXPECT_FLOAT_EQ(spawner->NearestCarAheadInRiderLane().value(), 60.0f);
}

}  // namespace
}  // namespace game::test
