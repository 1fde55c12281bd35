#include "game/modes/ScoreTraceFields.h"

#include <gtest/gtest.h>

#include "ScoreScene.h"
#include "engine/core/TraceRegistry.h"
#include "engine/core/Transform.h"
#include "game/core/GameNames.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

TEST(ScoreTraceFieldsTest, TheTraceShowsTheScore) {
    ScoreScene scene;
    RegisterScoreTraceFields();
    scene.Begin(mode::TwoWayMode);
    scene.rider->curSpeedMetric = 120.0f;
    scene.rider->transform().SetPosition({3.0f, 0.0f, 0.0f});
    scene.RunSteps(20);
    const nlohmann::json trace = engine::TraceRegistry::Snapshot(scene.engine);
    engine::TraceRegistry::Clear();

    ASSERT_TRUE(trace.contains("PlayerScoreUGUI")) << trace.dump();
    const nlohmann::json& traced = trace["PlayerScoreUGUI"];
    const PlayerScoreUGUI& score = *scene.parts.score;
    EXPECT_GT(score.CurrentPlayerScore, 0);
    EXPECT_EQ(traced["CurrentPlayerScore"], score.CurrentPlayerScore);
    EXPECT_EQ(traced["multiplier_k"], 4);
    EXPECT_EQ(traced["Distance"], score.Distance);
    EXPECT_EQ(traced["oppositeDirectionTime"], score.oppositeDirectionTime);
    EXPECT_GT(score.oppositeDirectionTime, 0.0f);
}

}  // namespace
}  // namespace game
