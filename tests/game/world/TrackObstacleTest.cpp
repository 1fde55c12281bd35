#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TraceRegistry.h"
#include "game/world/WorldTraceFields.h"
#include "tests/game/world/SeederFixture.h"

namespace game::test {
namespace {

constexpr std::array<float, 4> kLanes{-11.2f, -4.0f, 3.76f, 11.04f};
/// Every lane at x = 0: where the lane draw cannot part two placements.
constexpr std::array<float, 4> kOneLane{0.0f, 0.0f, 0.0f, 0.0f};

float YawOf(const engine::Transform& t) {
    const glm::vec3 forward = t.forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

/// Points every 20 units along -z: further apart than any lane's neighbour, so only the
/// lane and the chance decide.
std::vector<glm::vec3> PointsAlongTheRoad(int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) points.push_back({0, 0, -20.0f * static_cast<float>(i)});
    return points;
}

// The weighted kind choice: a kind of weight 0 never comes while another has weight; with
// all at 0 the last kind comes every time.
struct KindCase {
    const char* name;
    std::vector<float> weights;
    std::set<std::string> expected;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class SeederKindTest : public SeederTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SeederKindTest, PlacesOnlyTheKindsTheWeightsAllow) {
    const KindCase& c = GetParam();
    engine::Random::Seed(7);
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        for (size_t i = 0; i < c.weights.size(); ++i)
            s.obstacles.push_back(Kind("Kind" + std::to_string(i), c.weights[i]));
        s.mainprobab = 1.0f;
        AddPoints(s, root, PointsAlongTheRoad(60));
    });
    seeder.seedobstacle();

    std::set<std::string> kinds;
    for (const engine::GameObject* placed : Placed(seeder)) kinds.insert(placed->name);
    EXPECT_EQ(kinds, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeederKindTest,
                         ::testing::Values(KindCase{"OnlyTheMiddle", {0, 2, 0}, {"Kind1"}},
                                           KindCase{"BothWeighted", {1, 0, 3}, {"Kind0", "Kind2"}},
                                           KindCase{"AllZeroGivesTheLast", {0, 0, 0}, {"Kind2"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeederTest, KindsComeInProportionToTheirWeights) {
    engine::Random::Seed(11);
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        s.obstacles = {Kind("Light", 1.0f), Kind("Heavy", 3.0f)};
        s.mainprobab = 1.0f;
        AddPoints(s, root, PointsAlongTheRoad(800));
    });
    seeder.seedobstacle();
    const std::vector<engine::GameObject*> placed = Placed(seeder);
    ASSERT_EQ(placed.size(), 800u);
    const auto heavy = std::count_if(placed.begin(), placed.end(), [](const engine::GameObject* o) {
        return o->name == "Heavy";
    });
    EXPECT_NEAR(static_cast<float>(heavy) / 800.0f, 0.75f, 0.05f);
}

// Each placement step on a marker at (1, 2, 3) of a parent at (10, 0, 0), turned 90° about
// y; the candidate's direction vector is (1, 0, 0). Random steps have equal bounds.
struct StepCase {
    const char* name;
    Procedures step;
    glm::vec3 localPosition;  ///< the marker's afterwards
    glm::vec3 forward;        ///< the marker's world forward afterwards
    glm::vec3 up;             ///< and its world up
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

Procedures Step(int id, void (*set)(Procedures&) = nullptr) {
    Procedures p;
    p.id = id;
    if (set) set(p);
    return p;
}

class PlacementStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(PlacementStepTest, MovesOrTurnsTheMarkerAsTheStepSays) {
    const StepCase& c = GetParam();
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::Create("Seeder");
    parent->transform().SetPositionAndRotation(
        {10, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    engine::GameObject* marker = engine::GameObject::Create("temp", &parent->transform());
    marker->transform().SetLocalPosition({1, 2, 3});
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({10 + 3, 2, -1 + 10});  // straight "up the road" in world z
    target->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    Procedures step = c.step;
    if (step.id == 5) step.rotaxis = &target->transform();
    if (step.id == 8) step.rotatevector = &target->transform();

    TrackObstacle::doProcedure(step, marker->transform(), {1, 0, 0});

    const engine::Transform& t = marker->transform();
    constexpr float kTolerance = 1e-4f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(t.localPosition()[i], c.localPosition[i], kTolerance) << "position " << i;
        EXPECT_NEAR(t.forward()[i], c.forward[i], kTolerance) << "forward " << i;
        EXPECT_NEAR(t.up()[i], c.up[i], kTolerance) << "up " << i;
    }
}

// The parent's forward is world +x and its right world -z; the marker starts turned as the
// parent. A move "in own axes" follows those, a local move the parent's.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlacementStepTest,
    ::testing::Values(StepCase{"UpAlongTheDirection", Step(0), {1, 2, 3}, {0, 0, 1}, {1, 0, 0}},
                      StepCase{"TurnBy",
                               Step(1,
                                    [](Procedures& p) {
                                        p.rot = {0, 90, 0};
                                    }),
                               {1, 2, 3},
                               {0, 0, -1},
                               {0, 1, 0}},
                      StepCase{"AddToLocalPosition",
                               Step(2,
                                    [](Procedures& p) {
                                        p.add = {0, 0.5f, -2};
                                    }),
                               {1, 2.5f, 1},
                               {1, 0, 0},
                               {0, 1, 0}},
                      StepCase{"TurnAtRandom",
                               Step(3,
                                    [](Procedures& p) {
                                        p.RandomRotmin = p.RandomRotmax = {0, -90, 0};
                                    }),
                               {1, 2, 3},
                               {0, 0, 1},
                               {0, 1, 0}},
                      StepCase{"MoveLocallyAtRandom",
                               Step(4,
                                    [](Procedures& p) {
                                        p.RandomPosmin = p.RandomPosmax = {1, 0, 0};
                                    }),
                               {2, 2, 3},
                               {1, 0, 0},
                               {0, 1, 0}},
                      StepCase{"LookAt", Step(5), {1, 2, 3}, {0, 0, 1}, {0, 1, 0}},
                      StepCase{"MoveInOwnAxesAtRandom",
                               Step(6,
                                    [](Procedures& p) {
                                        p.Randomtransmin = p.Randomtransmax = {0, 0, 2};
                                    }),
                               {1, 2, 5},
                               {1, 0, 0},
                               {0, 1, 0}},
                      StepCase{"MoveInOwnAxes",
                               Step(7,
                                    [](Procedures& p) {
                                        p.TransformVector = {-1, 1, 0};
                                    }),
                               {0, 3, 3},
                               {1, 0, 0},
                               {0, 1, 0}},
                      StepCase{"TakeTheRotation", Step(8), {1, 2, 3}, {0, 0, -1}, {0, 1, 0}},
                      StepCase{"UnknownDoesNothing", Step(9), {1, 2, 3}, {1, 0, 0}, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lane placement: the four lanes, each facing its traffic; flattening x is overridden.
struct LaneCase {
    const char* name;
    const char* mode;
    std::map<float, float> yawByLane;  ///< lane x -> yaw of forward from world +z (degrees)
};

void PrintTo(const LaneCase& c, std::ostream* os) {
    *os << c.name;
}

class LanePlacementTest : public SeederTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LanePlacementTest, PutsEveryPlacementInALaneFacingItsTraffic) {
    const LaneCase& c = GetParam();
    keys::CurGamenMode.Set(c.mode);
    engine::Random::Seed(3);
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        s.obstacles = {Kind("Crate", 1.0f, 0.5f, transenum::X)};
        s.mainprobab = 1.0f;
        s.lanePositions = kLanes;
        AddPoints(s, root, PointsAlongTheRoad(120));
    });
    // The first seeding of a fresh segment comes before the seeder's first frame.
    seeder.seedobstacle();

    std::map<float, int> perLane;
    for (const engine::GameObject* placed : Placed(seeder)) {
        const float x = placed->transform().position().x;
        ASSERT_EQ(c.yawByLane.count(x), 1u) << "x " << x;
        EXPECT_NEAR(std::abs(YawOf(placed->transform())), std::abs(c.yawByLane.at(x)), 1e-3f)
            << "x " << x;
        ++perLane[x];
    }
    EXPECT_EQ(perLane.size(), c.yawByLane.size());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LanePlacementTest,
    ::testing::Values(
        LaneCase{
            "OneWay", "OneWayMode", {{-11.2f, 180}, {-4.0f, 180}, {3.76f, 180}, {11.04f, 180}}},
        LaneCase{"TwoWay", "TwoWayMode", {{-11.2f, 180}, {-4.0f, 180}, {3.76f, 0}, {11.04f, 0}}},
        LaneCase{"TimeTrial",
                 "TimeTrialMode",
                 {{-11.2f, 180}, {-4.0f, 180}, {3.76f, 180}, {11.04f, 180}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The separation: a placement exactly sepdist from an earlier one stands, a nearer one not.
struct SeparationCase {
    const char* name;
    float gap;
    size_t placed;
};

void PrintTo(const SeparationCase& c, std::ostream* os) {
    *os << c.name;
}

class SeparationTest : public SeederTest, public ::testing::WithParamInterface<SeparationCase> {};

TEST_P(SeparationTest, KeepsPlacementsSepdistApart) {
    const SeparationCase& c = GetParam();
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        s.obstacles = {Kind("Cone", 1.0f, 4.0f)};
        s.mainprobab = 1.0f;
        s.lanePositions = kOneLane;
        AddPoints(s, root, {{0, 0, -10}, {0, 0, -10 - c.gap}});
    });
    seeder.seedobstacle();
    EXPECT_EQ(Placed(seeder).size(), c.placed);
}

INSTANTIATE_TEST_SUITE_P(Gaps, SeparationTest,
                         ::testing::Values(SeparationCase{"ExactlySepdist", 4.0f, 2},
                                           SeparationCase{"JustNearer", 3.99f, 1},
                                           SeparationCase{"SamePoint", 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chance of a placement at a free candidate.
struct ChanceCase {
    float mainprobab;
    int least;
    int most;
};

void PrintTo(const ChanceCase& c, std::ostream* os) {
    *os << "mainprobab " << c.mainprobab;
}

class ChanceTest : public SeederTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(ChanceTest, PlacesAtTheShareOfFreePointsTheChanceGives) {
    const ChanceCase& c = GetParam();
    engine::Random::Seed(5);
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        s.obstacles = {Kind("Cone")};
        s.mainprobab = c.mainprobab;
        AddPoints(s, root, PointsAlongTheRoad(400));
    });
    seeder.seedobstacle();
    const int placed = static_cast<int>(Placed(seeder).size());
    EXPECT_GE(placed, c.least);
    EXPECT_LE(placed, c.most);
}

INSTANTIATE_TEST_SUITE_P(Chances, ChanceTest,
                         ::testing::Values(ChanceCase{0.0f, 0, 0}, ChanceCase{0.5f, 170, 230},
                                           ChanceCase{1.0f, 400, 400}));

TEST_F(SeederTest, WalksMarkerPointsInOneCall) {
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        s.obstacles = {Kind("Cone")};
        s.mainprobab = 1.0f;
        s.FramesMod = 4;
        AddPoints(s, root, PointsAlongTheRoad(10));
    });
    seeder.seedobstacle();
    EXPECT_FALSE(seeder.Worktodo);
    EXPECT_EQ(Placed(seeder).size(), 10u);
    engine.RunFrames(3);
    EXPECT_EQ(Placed(seeder).size(), 10u);
}

TEST_F(SeederTest, SpreadsAGuideMeshWalkOverFramesAndOffersTheFirstPairsAgain) {
    constexpr int kRows = 8;
    constexpr float kRowLength = 10.0f;
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        s.obstacles = {Kind("Cone", 1.0f, 1.0f)};
        s.mainprobab = 1.0f;
        s.lanePositions = kOneLane;
        s.FramesMod = 2;
        AddGuideStrip(s, root, kRows, kRowLength);
    });
    // One candidate per row, two thirds of the way along it (the first triangle's centre).
    auto placedRows = [&] {
        std::set<int> rows;
        for (const engine::GameObject* placed : Placed(seeder)) {
            const float fromStart = placed->transform().position().z + kRows * kRowLength;
            rows.insert(static_cast<int>(std::floor(fromStart / kRowLength)));
        }
        return rows;
    };

    seeder.seedobstacle();  // the generator's call: the first half
    EXPECT_TRUE(seeder.Worktodo);
    EXPECT_EQ(placedRows(), (std::set<int>{0, 1, 2, 3}));

    engine.RunFrame(kFrame);  // after the frame's updates: the whole mesh, the first half again
    EXPECT_TRUE(seeder.Worktodo);
    EXPECT_EQ(placedRows(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // The first half came again, and the separation kept it from being placed twice.
    EXPECT_EQ(Placed(seeder).size(), 8u);

    engine.RunFrame(kFrame);  // the call that finds the walk over
    EXPECT_FALSE(seeder.Worktodo);
    EXPECT_EQ(Placed(seeder).size(), 8u);
}

TEST_F(SeederTest, ReusesSharedPropsOnlyWhenIdleAndGrowsThePoolOtherwise) {
    PropPoolManager& pools = MakeSharedPools({"Barrier"}, 2);
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        s.useother = true;
        Obstacles kind = Kind("Barrier");
        kind.otherID = 0;
        s.obstacles = {kind};
        s.mainprobab = 1.0f;
        AddPoints(s, root, PointsAlongTheRoad(3));
    });
    std::vector<engine::GameObject*>& clones = pools.pObstacle[0].pools;
    const std::vector<engine::GameObject*> before = clones;

    seeder.seedobstacle();
    ASSERT_EQ(clones.size(), 3u);  // the two idle ones, then a new one
    EXPECT_EQ(clones[0], before[0]);
    EXPECT_EQ(clones[1], before[1]);
    std::set<engine::GameObject*> placed;
    for (engine::GameObject* object : Placed(seeder)) placed.insert(object);
    EXPECT_EQ(placed, (std::set<engine::GameObject*>(clones.begin(), clones.end())));

    // Under a segment off the road they count as idle: the next seeding takes them again.
    seeder.transform().parent()->gameObject().SetActive(false);
    TrackObstacle& other = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        s.useother = true;
        s.obstacles = {Kind("Barrier")};
        s.mainprobab = 1.0f;
        AddPoints(s, root, PointsAlongTheRoad(3));
    });
    other.seedobstacle();
    EXPECT_EQ(clones.size(), 3u);
    EXPECT_EQ(Placed(other).size(), 3u);
}

TEST_F(SeederTest, OwnPoolsAreMadeUpFrontAndReusedWhenIdle) {
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        s.obstacles = {Kind("Crate")};
        s.PooledAmount = 2;
        s.mainprobab = 1.0f;
        AddPoints(s, root, PointsAlongTheRoad(2));
    });
    std::vector<engine::GameObject*>& clones = seeder.obstacles[0].poolTrack;
    ASSERT_EQ(clones.size(), 2u);
    EXPECT_FALSE(clones[0]->activeSelf());
    seeder.seedobstacle();
    EXPECT_EQ(clones.size(), 2u);
    EXPECT_EQ(Placed(seeder).size(), 2u);
}

TEST_F(SeederTest, WithoutAGuideMeshItLogsAndMakesNoClones) {
    engine::LogCapture log;
    TrackObstacle& seeder =
        MakeSeeder([&](TrackObstacle& s, engine::Transform&) { s.obstacles = {Kind("Crate")}; });
    EXPECT_TRUE(log.Contains("Mesh Has not been assigned"));
    EXPECT_TRUE(seeder.obstacles[0].poolTrack.empty());
}

TEST_F(SeederTest, ASegmentPlacedAgainIsSeededAgainWhereItWasBefore) {
    engine::GameObject* segment = nullptr;
    TrackObstacle& seeder = MakeSeeder([&](TrackObstacle& s, engine::Transform& root) {
        segment = &root.gameObject();
        s.obstacles = {Kind("Cone", 1.0f, 3.0f)};
        s.mainprobab = 1.0f;
        AddPoints(s, root, PointsAlongTheRoad(4));
    });
    seeder.seedobstacle();
    ASSERT_EQ(Placed(seeder).size(), 4u);
    for (engine::GameObject* placed : Placed(seeder)) placed->SetActive(false);  // passed
    segment->SetActive(false);
    segment->SetActive(true);
    seeder.seedobstacle();
    EXPECT_EQ(Placed(seeder).size(), 4u);
}

TEST_F(SeederTest, TheGeneratorSeedsEachSegmentItPlacesAndTheTraceCountsWhatStands) {
    RegisterWorldTraceFields();
    engine::Prefab seeded{"Seeded", [](engine::Transform* parent) {
                              engine::GameObject* root = SegmentTemplate("Seeded").build(parent);
                              engine::GameObject* object =
                                  engine::GameObject::Create("Seeder", &root->transform());
                              auto* seeder = object->AddComponent<TrackObstacle>();
                              seeder->obstacles = {Kind("Cone")};
                              seeder->mainprobab = 1.0f;
                              AddPoints(*seeder, root->transform(), PointsAlongTheRoad(3));
                              root->GetComponent<TrackObject>()->TrackObstacles = {seeder};
                              return root;
                          }};
    engine::GameObject* object = engine::GameObject::Create("Generator");
    object->tag = "GameManager";
    generator = object->AddComponent<WorldManager>();
    World world;
    world.tracks.push_back({seeded, {}, 1.0f});
    world.minTracklength = world.maxTracklength = 9;
    generator->Worlds = {world};
    engine.RunFrame(kFrame);

    generator->receiveSignal({0, 0, -500}, kNoRotation, {});
    generator->receiveSignal({0, 0, -600}, kNoRotation, {});
    engine.RunFrame(kFrame);
    const nlohmann::json trace = engine::TraceRegistry::Snapshot(engine)["WorldManager"];
    engine::TraceRegistry::Clear();
    EXPECT_EQ(trace["activeObstacles"], 6);
    for (engine::GameObject* segment : ActiveSegments()) {
        const TrackObstacle& seeder = *segment->GetComponentInChildren<TrackObstacle>();
        for (const engine::GameObject* placed : Placed(seeder))
            EXPECT_LE(placed->transform().position().z, segment->transform().position().z);
    }
}

}  // namespace
}  // namespace game::test
