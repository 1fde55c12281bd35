#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/world/SendSignal.h"
#include "game/world/TriggerEnter.h"
#include "game/world/destroyself.h"
#include "tests/game/world/RoadFixture.h"

namespace game::test {
namespace {

TrackObject& TrackOf(engine::GameObject* segment) {
    return *segment->GetComponent<TrackObject>();
}

struct RequestCase {
    const char* name;
    float riderToEnd;  ///< the rider's distance to the segment's NextTrackRefPoint
    bool hasTurns;
    bool canCreate;
    bool hasEnteredCheck;
    bool requests;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class SuccessorRequestTest : public RoadTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(SuccessorRequestTest, AsksOnceWhenTheRiderIsNearTheEnd) {
    const RequestCase& c = GetParam();
    StartGenerator({{{{"A", 1}}, 9, 9}}, 2);
    generator->receiveSignal({0, 0, 0}, kNoRotation, {});
    engine::GameObject* segment = ActiveSegments().at(0);
    TrackObject& track = TrackOf(segment);
    track.HasTurns = c.hasTurns;
    track.canCreate = c.canCreate;
    track.hasEnteredCheck = c.hasEnteredCheck;
    MoveRider({0, 0, c.riderToEnd - kSegmentLength});
    engine.RunFrames(3);

    const std::vector<engine::GameObject*> active = ActiveSegments();
    ASSERT_EQ(active.size(), c.requests ? 2u : 1u);
    EXPECT_EQ(track.yes, !c.requests);
    if (c.requests) {
        engine::GameObject* next = active[0] == segment ? active[1] : active[0];
        EXPECT_EQ(next->transform().position(), glm::vec3(0, 0, -kSegmentLength));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuccessorRequestTest,
    ::testing::Values(RequestCase{"Near", 49, false, false, false, true},
                      RequestCase{"AtSignalDistance", 50, false, false, false, false},
                      RequestCase{"TurnNotReleased", 5, true, false, false, false},
                      RequestCase{"TurnReleased", 5, true, true, false, true},
                      RequestCase{"ForkBranchNotEntered", 5, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadTest, StartRoadAsksForTheFirstSegmentOnceTheRiderIsNear) {
    StartGenerator({{{{"A", 1}, {"B", 1}}, 9, 9}});
    engine::GameObject* startRoad = engine::GameObject::Create("RoadStraightTest_Start");
    engine::GameObject* refPoint = engine::GameObject::Create("RefPoint", &startRoad->transform());
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    refPoint->transform().SetPositionAndRotation({0, 0, -kSegmentLength}, turned);
    auto* signal = startRoad->AddComponent<SendSignal>();
    signal->refPoint = refPoint;
    signal->ExceptionTrackIds = {0};

    MoveRider({0, 0, -40});
    engine.RunFrame(kFrame);
    EXPECT_TRUE(ActiveSegments().empty());

    MoveRider({0, 0, -51});
    engine.RunFrames(3);
    const std::vector<engine::GameObject*> active = ActiveSegments();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->name, "B");
    EXPECT_EQ(active[0]->transform().position(), glm::vec3(0, 0, -kSegmentLength));
    EXPECT_NEAR(glm::dot(active[0]->transform().rotation(), turned), 1.0f, 1e-5f);
    EXPECT_FALSE(signal->yes);
}

TEST_F(RoadTest, SegmentWithoutAGeneratorLogsIt) {
    engine::LogCapture log;
    engine::Instantiate(SegmentTemplate("Lonely"), {0, 0, -500}, kNoRotation);
    engine.RunFrame(kFrame);
    EXPECT_TRUE(log.Contains("Could not find the GameManager"));
}

class RecyclingTest : public RoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RecyclingTest, ReturnsTheSegmentFiveSecondsAfterTheRiderLeftItUnlessDead) {
    const bool dead = GetParam();
    StartGenerator({{{{"A", 1}}, 9, 9}});
    generator->receiveSignal({0, 0, 0}, kNoRotation, {});
    engine::GameObject* segment = ActiveSegments().at(0);
    TrackObject& track = TrackOf(segment);
    MoveRider({0, 0, 1 - kSegmentLength});  // inside the exit trigger
    Step();
    ASSERT_FALSE(track.yes);
    track.canCreate = true;
    MoveRider({0, 0, -3 - kSegmentLength});  // out of it
    Step();
    if (dead) controls->SetGameState(GameState::Dead);

    RunSeconds(4.8f);
    EXPECT_TRUE(segment->activeSelf());
    RunSeconds(0.4f);
    EXPECT_EQ(segment->activeSelf(), dead);
    if (!dead) {
        EXPECT_TRUE(track.yes);
        EXPECT_FALSE(track.canCreate);
    }
}

INSTANTIATE_TEST_SUITE_P(RiderDead, RecyclingTest, ::testing::Bool());

TEST_F(RoadTest, ForkPlacesEveryBranchAndKeepsOnlyTheOneTaken) {
    StartGenerator({{{{"Fork", 1}, {"Branch", 1}}, 9, 9}}, 3);
    generator->receiveSignal({0, 0, 0}, kNoRotation, {1});
    engine::GameObject* forkObject = ActiveSegments().at(0);
    TrackObject& fork = TrackOf(forkObject);
    fork.NextTrackException = {0};
    const float branchX[] = {-kForkBranchX, kForkBranchX};

    MoveRider({branchX[0], 0, -60});
    engine.RunFrame(kFrame);
    ASSERT_FALSE(fork.yes);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(fork.TrackObjects[i], nullptr);
        EXPECT_EQ(fork.TrackObjects[i]->gameObject().name, "Branch");
        EXPECT_EQ(fork.TrackObjects[i]->transform().position(),
                  glm::vec3(branchX[i], 0, -kSegmentLength));
        EXPECT_TRUE(fork.TrackObjects[i]->hasEnteredCheck);
    }
    TrackObject& taken = *fork.TrackObjects[0];
    TrackObject& other = *fork.TrackObjects[1];

    // Each exit trigger of the fork got its own branch index.
    engine.RunFrame(kFrame);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& exit = *fork.ExitTriggers[i];
        EXPECT_EQ(exit.layer, 2);
        ASSERT_NE(exit.GetComponent<destroyself>(), nullptr);
        EXPECT_EQ(exit.GetComponent<destroyself>()->id, i);
    }
    EXPECT_EQ(fork.EnterTrigger->layer, 2);

    // Near the branches' ends nothing grows before a branch is entered.
    MoveRider({branchX[0], 0, -60 - kSegmentLength});
    Step();
    EXPECT_EQ(ActiveSegments().size(), 3u);

    MoveRider({branchX[0], 0, 1 - kSegmentLength});  // in the fork's exit 0
    Step();
    MoveRider({branchX[0], 0, -1 - kSegmentLength});  // out of it, into branch 0's enter
    Step();
    EXPECT_FALSE(taken.hasEnteredCheck);
    EXPECT_TRUE(taken.gameObject().activeSelf());
    EXPECT_FALSE(other.gameObject().activeSelf());
    EXPECT_TRUE(other.yes);
    EXPECT_FALSE(other.hasEnteredCheck);

    MoveRider({branchX[0], 0, -60 - kSegmentLength});
    Step();
    EXPECT_FALSE(taken.yes);
    EXPECT_EQ(ActiveSegments().size(), 3u);  // fork, branch taken, its successor

    RunSeconds(5.2f);
    EXPECT_FALSE(forkObject->activeSelf());
}

}  // namespace
}  // namespace game::test
