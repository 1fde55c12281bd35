#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TraceRegistry.h"
#include "game/world/WorldTraceFields.h"
#include "tests/game/world/RoadFixture.h"

namespace game::test {
namespace {

struct WeightCase {
    std::vector<float> weights;
    int size;
    float draw;
    int expected;
    const char* why;
};

void PrintTo(const WeightCase& c, std::ostream* os) {
    *os << c.why;
}

class WeightedChoiceTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightedChoiceTest, PicksTheFirstIndexWhoseRunningSumExceedsTheDraw) {
    const WeightCase& c = GetParam();
    EXPECT_EQ(WorldManager::PickByWeight(c.weights, c.size, c.draw), c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedChoiceTest,
    ::testing::Values(
        WeightCase{{1, 1, 1, 1}, 4, 0.1f, 0, "inside the first weight"},
        WeightCase{{2, 2}, 2, 0.5f, 1, "a draw exactly on a running sum goes to the next index"},
        WeightCase{{0, 1}, 2, 0.0f, 1, "a zero weight is passed over even at draw 0"},
        WeightCase{{0, 0, 0}, 3, 0.4f, 2, "all weights zero: the last index"},
        WeightCase{{1, 2, 0}, 3, 1.0f, 1, "a draw at the total: the last weighted index"},
        WeightCase{{1, 1, 8}, 2, 0.9f, 1, "only the first size weights count"}));

TEST(WeightedChoice, AnEmptyListIsLoggedAndChoosesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(WorldManager::PickByWeight({}, 0, 0.5f), -1);
    EXPECT_TRUE(log.Contains("Probability: there are no weights to choose from"));
}

TEST_F(RoadTest, StartFillsEveryPoolWithIdleClonesAtTheOrigin) {
    StartGenerator({{{{"A", 1}, {"B", 1}}, 2, 2}}, 3);
    for (const Tracks& tracks : generator->Worlds[0].tracks) {
        ASSERT_EQ(tracks.pools.size(), 3u);
        for (engine::GameObject* clone : tracks.pools) {
            EXPECT_EQ(clone->name, tracks.track.name);
            EXPECT_FALSE(clone->activeSelf());
            EXPECT_EQ(clone->transform().position(), glm::vec3(0.0f));
        }
    }
    EXPECT_EQ(generator->Tracklength, 2);
}

TEST_F(RoadTest, CheckPoolReusesAFreeCloneAndGrowsWhenAllAreInUse) {
    StartGenerator({{{{"A", 1}}, 5, 5}}, 2);
    std::vector<engine::GameObject*>& pool = generator->Worlds[0].tracks[0].pools;
    pool[0]->SetActive(true);
    EXPECT_EQ(generator->CheckPool(0, 0), pool[1]);
    pool[1]->SetActive(true);
    engine::GameObject* grown = generator->CheckPool(0, 0);
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(grown, pool[2]);
    EXPECT_FALSE(grown->activeSelf());
}

TEST_F(RoadTest, EveryRunAfterTheFirstHasTracklengthPlusOneSegments) {
    // The start world never comes again; the second world's entry segment has no weight, so
    // it is placed only when the road changes into that world.
    StartGenerator({{{{"A", 1}}, 2, 2, 0.0f}, {{{"Entry", 0}, {"B", 1}}, 3, 3, 1.0f}});
    std::vector<std::string> placed;
    std::vector<int> counts;
    for (int i = 0; i < 10; ++i) {
        generator->receiveSignal({0, 0, -kSegmentLength * static_cast<float>(i)}, kNoRotation, {});
        const std::vector<engine::GameObject*> active = ActiveSegments();
        ASSERT_EQ(active.size(), 1u);
        placed.push_back(active[0]->name);
        counts.push_back(generator->Trackcount);
        active[0]->SetActive(false);
    }
    EXPECT_EQ(placed,
              (std::vector<std::string>{"A", "A", "Entry", "B", "B", "B", "B", "B", "B", "B"}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0, 1, 2, 3, 0, 1, 2, 3}));
}

TEST_F(RoadTest, WithEveryTemplateExceptedTheLastTemplateIsPlaced) {
    StartGenerator({{{{"A", 1}, {"B", 1}, {"C", 1}}, 50, 50}});
    for (int i = 0; i < 20; ++i) {
        generator->receiveSignal({0, 0, 0}, kNoRotation, {0, 1, 2, 7});
        const std::vector<engine::GameObject*> active = ActiveSegments();
        ASSERT_EQ(active.size(), 1u);
        EXPECT_EQ(active[0]->name, "C");
        active[0]->SetActive(false);
    }
}

struct WindowCase {
    float minAppearLimit;
    float maxAppearLimit;
    float distance;
    float expected;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << "limits " << c.minAppearLimit << ".." << c.maxAppearLimit << " at " << c.distance;
}

class AppearanceWindowTest : public RoadTest, public ::testing::WithParamInterface<WindowCase> {};

constexpr float kConfiguredWeight = 2.0f;
constexpr float kLastWeight = 0.25f;

TEST_P(AppearanceWindowTest, ForcesTheWeightToZeroOutsideTheWindow) {
    const WindowCase& c = GetParam();
    StartGenerator({{{{"A", 1}}, 1, 1, kConfiguredWeight}});
    World& world = generator->Worlds[0];
    world.minAppearLimit = c.minAppearLimit;
    world.maxAppearLimit = c.maxAppearLimit;
    world.probability = kLastWeight;
    generator->scoreDistance = [&c] { return c.distance; };
    engine.RunFrame(kFrame);
    EXPECT_EQ(world.probability, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppearanceWindowTest,
    ::testing::Values(WindowCase{500, -1, 499, 0}, WindowCase{500, -1, 500, kConfiguredWeight},
                      WindowCase{0, 2000, 2000, kConfiguredWeight}, WindowCase{0, 2000, 2001, 0},
                      WindowCase{500, 2000, 2500, 0}, WindowCase{0, 2000, 0, kLastWeight}));

TEST_F(RoadTest, ContradictoryWindowIsLoggedAndEndsTheWindowUpdate) {
    engine::LogCapture log;
    StartGenerator({{{{"A", 1}}, 1, 1, 1.0f, 500},
                    {{{"B", 1}}, 1, 1, 1.0f, 700, 600},
                    {{{"C", 1}}, 1, 1, 1.0f, 500}});
    std::vector<World>& worlds = generator->Worlds;
    generator->scoreDistance = [] { return 100.0f; };
    engine.RunFrame(kFrame);
    Step();
    const std::vector<std::string> messages = log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "Appears after distance has greater value than Doesn't appear after "
                         "distance which is not allowed."),
              1)
        << "the windows are scene data, checked once at start and not every frame";
    EXPECT_EQ(worlds[0].probability, 0.0f);
    EXPECT_EQ(worlds[1].probability, 1.0f);
    EXPECT_EQ(worlds[2].probability, 1.0f);
}

struct ShiftCase {
    const char* name;
    std::string mode;
    float riderZ;
    bool shifts;
};

void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneShiftTest : public RoadTest, public ::testing::WithParamInterface<ShiftCase> {};

void ExpectAt(const engine::GameObject& object, const glm::vec3& expected) {
    const glm::vec3 p = object.transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-3f) << object.name;
    EXPECT_NEAR(p.y, expected.y, 1e-3f) << object.name;
    EXPECT_NEAR(p.z, expected.z, 1e-3f) << object.name;
}

TEST_P(SceneShiftTest, CarriesRiderCarsAndActiveSegmentsBackTogether) {
    const ShiftCase& c = GetParam();
    keys::CurGamenMode.Set(c.mode);
    StartGenerator({{{{"A", 1}}, 9, 9}}, 2);
    const float z = c.riderZ;
    generator->receiveSignal({0, 0, z - 40}, kNoRotation, {});
    engine::GameObject* segment = ActiveSegments().at(0);
    engine::GameObject* idleSegment = generator->Worlds[0].tracks[0].pools[1];
    idleSegment->transform().SetPosition({0, 0, z - 500});
    engine::GameObject* carPool = engine::GameObject::Create("PoolManager");
    engine::GameObject* car = engine::GameObject::Create("TrafficCar", &carPool->transform());
    car->tag = "Car";
    car->transform().SetPosition({-4, 0, z - 60});
    engine::GameObject* parkedCar = engine::GameObject::Create("ParkedCar", &carPool->transform());
    parkedCar->tag = "Car";
    parkedCar->transform().SetPosition({4, 0, z - 80});
    parkedCar->SetActive(false);
    // A car-tagged obstacle standing on the segment must move once, not twice.
    engine::GameObject* barrel = engine::GameObject::Create("Barrel", &segment->transform());
    barrel->tag = "Car";
    barrel->transform().SetPosition({2, 0, z - 70});
    engine::GameObject* tree = engine::GameObject::Create("Tree");
    tree->transform().SetPosition({20, 0, z});
    MoveRider({3, 0, z});

    engine.RunFrame(kFrame);

    const glm::vec3 back = c.shifts ? glm::vec3(0, 0, -z) : glm::vec3(0.0f);
    ExpectAt(*rider, glm::vec3(3, 0, z) + back);
    ExpectAt(*segment, glm::vec3(0, 0, z - 40) + back);
    ExpectAt(*car, glm::vec3(-4, 0, z - 60) + back);
    ExpectAt(*barrel, glm::vec3(2, 0, z - 70) + back);
    ExpectAt(*idleSegment, {0, 0, z - 500});
    ExpectAt(*parkedCar, {4, 0, z - 80});
    ExpectAt(*tree, {20, 0, z});
    EXPECT_EQ(rider->transform().parent(), nullptr);
    EXPECT_EQ(segment->transform().parent(), nullptr);
    EXPECT_EQ(car->transform().parent(), &carPool->transform());
    EXPECT_EQ(barrel->transform().parent(), &segment->transform());

    // The rider's body stays where the shift put it.
    engine.RunFrame(kFrame);
    ExpectAt(*rider, glm::vec3(3, 0, z) + back);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneShiftTest,
                         ::testing::Values(ShiftCase{"Beyond", "OneWayMode", -9001, true},
                                           ShiftCase{"BeyondBehind", "TwoWayMode", 9001, true},
                                           ShiftCase{"Within", "OneWayMode", -8999, false},
                                           ShiftCase{"TimeTrial", "TimeTrialMode", -9001, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadTest, TraceShowsTheRunAndTheSegmentsOnTheRoad) {
    RegisterWorldTraceFields();
    StartGenerator({{{{"A", 1}}, 4, 4}});
    generator->receiveSignal({0, 0, -500}, kNoRotation, {});
    rider->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    const nlohmann::json trace = engine::TraceRegistry::Snapshot(engine)["WorldManager"];
    engine::TraceRegistry::Clear();
    EXPECT_EQ(trace, (nlohmann::json{{"currentWorld", 0},
                                     {"Trackcount", 1},
                                     {"Tracklength", 4},
                                     {"activeSegments", 1},
                                     {"activeObstacles", 0},
                                     {"roadAhead", 600.0f}}));
}

}  // namespace
}  // namespace game::test
