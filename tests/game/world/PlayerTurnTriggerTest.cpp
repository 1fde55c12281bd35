#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/world/PlayerTurnTrigger.h"
#include "tests/game/world/RoadFixture.h"

namespace game::test {
namespace {

/// A segment that ends in a turn, its turn trigger 20 units before its end.
class TurnTest : public RoadTest {
  protected:
    void PlaceTurnSegment(PlayerTurnTrigger::Type type = PlayerTurnTrigger::Type::Left,
                          bool customTargets = false) {
        StartGenerator({{{{"A", 1}}, 9, 9}}, 2);
        generator->receiveSignal({0, 0, 0}, kNoRotation, {});
        segment = ActiveSegments().at(0);
        track = segment->GetComponent<TrackObject>();
        track->HasTurns = true;
        engine::GameObject* volume =
            MakeBox("TurnTrigger", segment->transform(), {0, 1, kTriggerZ}, {8, 4, 4}, true);
        turn = volume->AddComponent<PlayerTurnTrigger>();
        turn->TrackObjectScript = track;
        turn->type = type;
        turn->UseCustomTargets = customTargets;
    }

    static constexpr float kTriggerZ = 20.0f - kSegmentLength;

    engine::GameObject* segment = nullptr;
    TrackObject* track = nullptr;
    PlayerTurnTrigger* turn = nullptr;
};

TEST_F(TurnTest, TheSuccessorWaitsUntilTheRiderIsWithinTenOfTheTurnTrigger) {
    PlaceTurnSegment();
    MoveRider({0, 0, kTriggerZ + 10.5f});  // well inside the signal distance of the end
    engine.RunFrames(5);
    EXPECT_EQ(ActiveSegments().size(), 1u);
    EXPECT_FALSE(track->canCreate);
    EXPECT_TRUE(track->yes);
    EXPECT_EQ(turn->gameObject().layer, 2);

    MoveRider({0, 0, kTriggerZ + 9.5f});
    engine.RunFrames(3);
    EXPECT_TRUE(track->canCreate);
    EXPECT_EQ(ActiveSegments().size(), 2u);
    EXPECT_FALSE(track->yes);
}

TEST_F(TurnTest, KnowsWhileTheRiderIsInside) {
    PlaceTurnSegment();
    MoveRider({0, 0, kTriggerZ});
    Step();
    EXPECT_TRUE(turn->canrotate);
    MoveRider({0, 0, kTriggerZ - 8});
    Step();
    EXPECT_FALSE(turn->canrotate);
}

struct BothCase {
    const char* name;
    PlayerTurnTrigger::Type type;
    bool customTargets;
    bool logs;
};

void PrintTo(const BothCase& c, std::ostream* os) {
    *os << c.name;
}

class TurnTargetsTest : public TurnTest, public ::testing::WithParamInterface<BothCase> {};

TEST_P(TurnTargetsTest, ATwoSidedTurnWithoutTargetsIsLoggedOncePerRideThrough) {
    const BothCase& c = GetParam();
    PlaceTurnSegment(c.type, c.customTargets);
    engine::LogCapture log;
    MoveRider({0, 0, kTriggerZ});
    engine.RunFrames(30);
    const std::string message =
        "Both sided turn cannot work without custom targets. Check use custom targets in "
        "PlayerTurnTrigger and assign left and right targets.";
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.message == message ? 1 : 0;
    EXPECT_EQ(count, c.logs ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnTargetsTest,
    ::testing::Values(BothCase{"BothWithoutTargets", PlayerTurnTrigger::Type::Both, false, true},
                      BothCase{"BothWithTargets", PlayerTurnTrigger::Type::Both, true, false},
                      BothCase{"LeftWithoutTargets", PlayerTurnTrigger::Type::Left, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
