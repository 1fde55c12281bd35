#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/TraceRegistry.h"
#include "engine/render/Shader.h"
#include "game/world/CurveManager.h"
#include "game/world/WorldTraceFields.h"
#include "tests/game/world/RoadFixture.h"

namespace game::test {
namespace {

using engine::render::Shader;

class CurveTest : public RoadTest {
  protected:
    CurveManager& MakeCurves(glm::vec4 min, glm::vec4 max, float freqMin, float freqMax) {
        Shader::SetGlobalFloat("_Dist", 0.0f);
        Shader::SetGlobalVector("_QOffset", glm::vec4(0.0f));
        curves = engine::GameObject::Create("CurveManager")->AddComponent<CurveManager>();
        curves->QOffsetMin = min;
        curves->QOffsetMax = max;
        curves->ChangeFrequencyMin = freqMin;
        curves->ChangeFrequencyMax = freqMax;
        curves->Distance = 120.0f;
        controls->SetGameState(GameState::Playing);
        return *curves;
    }

    CurveManager* curves = nullptr;
};

TEST_F(CurveTest, DrawsTheRoadWithTheBendFromTheFirstFrame) {
    engine::Random::Seed(1);
    CurveManager& c = MakeCurves({-20, -4, 0, 0}, {20, 4, 0, 0}, 5, 15);
    engine.RunFrame(kFrame);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Dist"), 120.0f);
    EXPECT_EQ(Shader::GetGlobalVector("_QOffset"), c.currentOffset);
    EXPECT_NE(c.currentOffset, glm::vec4(0.0f));
    EXPECT_GE(c.currentchangefreq, 5.0f);
    EXPECT_LE(c.currentchangefreq, 15.0f);
}

TEST_F(CurveTest, ChangesTheBendAtIntervalsWithinTheBoundsAndNeverJumps) {
    engine::Random::Seed(2);
    constexpr glm::vec4 kMin{-30, -6, 0, 0};
    constexpr glm::vec4 kMax{30, 6, 0, 0};
    CurveManager& c = MakeCurves(kMin, kMax, 5, 15);
    c.speed = 0.5f;
    engine.RunFrame(kFrame);
    std::vector<float> changes;
    glm::vec4 target = c.nextOffset;
    glm::vec4 last = c.currentOffset;
    float biggestStep = 0.0f;
    for (int frame = 0; frame < 60 * 200; ++frame) {
        engine.RunFrame(kFrame);
        if (c.nextOffset != target) {
            changes.push_back(engine::Time::time());
            target = c.nextOffset;
        }
        biggestStep = std::max(biggestStep, glm::length(c.currentOffset - last));
        last = c.currentOffset;
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(c.nextOffset[i], kMin[i]);
            EXPECT_LE(c.nextOffset[i], kMax[i]);
        }
    }
    ASSERT_GE(changes.size(), 12u);
    for (size_t i = 1; i < changes.size(); ++i) {
        const float interval = changes[i] - changes[i - 1];
        EXPECT_GE(interval, 5.0f) << "change " << i;
        EXPECT_LE(interval, 15.0f + 2.5f * kFrame) << "change " << i;
    }
    // Eased, never set: a frame moves the bend by speed x frame time of the widest gap at most.
    EXPECT_LE(biggestStep, c.speed * kFrame * glm::length(kMax - kMin) + 1e-4f);
}

TEST_F(CurveTest, WithOneBendItEasesToNoBendThenBackToItAndKeepsIt) {
    constexpr glm::vec4 kBend{12, -3, 0, 0};
    CurveManager& c = MakeCurves(kBend, kBend, 5, 5);
    c.speed = 2.0f;
    engine.RunFrame(kFrame);
    EXPECT_GT(glm::length(c.currentOffset), 0.9f * glm::length(kBend));
    engine.RunFrames(60 * 4);  // eased towards zero for most of the first interval
    EXPECT_LT(glm::length(c.currentOffset), 0.01f * glm::length(kBend));
    engine.RunFrames(60 * 5);  // the new target is the same bend again
    EXPECT_LT(glm::length(c.currentOffset - kBend), 0.01f * glm::length(kBend));
    engine.RunFrames(60 * 20);
    EXPECT_LT(glm::length(c.currentOffset - kBend), 1e-4f);
}

TEST_F(CurveTest, ChangesEveryFiveSecondsOfRidingWithEqualBounds) {
    engine::Random::Seed(4);
    CurveManager& c = MakeCurves({-10, 0, 0, 0}, {10, 0, 0, 0}, 5, 5);
    engine.RunFrame(kFrame);
    int changes = 0;
    glm::vec4 target = c.nextOffset;
    for (int frame = 0; frame < 60 * 31; ++frame) {
        engine.RunFrame(kFrame);
        if (c.nextOffset != target) ++changes;
        target = c.nextOffset;
    }
    EXPECT_EQ(changes, 6);
}

struct StandStillCase {
    const char* name;
    GameState state;
};

void PrintTo(const StandStillCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveStandStillTest : public CurveTest,
                            public ::testing::WithParamInterface<StandStillCase> {};

TEST_P(CurveStandStillTest, TheBendStandsStillWhileNotRiding) {
    engine::Random::Seed(5);
    CurveManager& c = MakeCurves({-10, -2, 0, 0}, {10, 2, 0, 0}, 5, 15);
    engine.RunFrames(30);
    controls->SetGameState(GetParam().state);
    const glm::vec4 bend = c.currentOffset;
    const float timer = c.timer;
    engine.RunFrames(60 * 20);
    EXPECT_EQ(c.currentOffset, bend);
    EXPECT_EQ(c.timer, timer);
    EXPECT_EQ(Shader::GetGlobalVector("_QOffset"), bend);
}

INSTANTIATE_TEST_SUITE_P(States, CurveStandStillTest,
                         ::testing::Values(StandStillCase{"Pause", GameState::Pause},
                                           StandStillCase{"Dead", GameState::Dead},
                                           StandStillCase{"Stopped", GameState::Stopped}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveTest, TheRoadIsDrawnStraightOnceTheControllerIsGone) {
    MakeCurves({5, 1, 0, 0}, {6, 2, 0, 0}, 5, 15);
    engine.RunFrame(kFrame);
    engine::Destroy(&curves->gameObject());
    engine.RunFrame(kFrame);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Dist"), 0.0f);
    EXPECT_EQ(Shader::GetGlobalVector("_QOffset"), glm::vec4(0.0f));
}

TEST_F(CurveTest, TraceShowsTheBendAndItsDistance) {
    RegisterWorldTraceFields();
    CurveManager& c = MakeCurves({5, 1, 0, 0}, {5, 1, 0, 0}, 5, 15);
    engine.RunFrame(kFrame);
    const nlohmann::json trace = engine::TraceRegistry::Snapshot(engine)["CurveManager"];
    engine::TraceRegistry::Clear();
    EXPECT_EQ(trace["_Dist"], 120.0f);
    EXPECT_EQ(trace["_QOffset"],
              (nlohmann::json{c.currentOffset.x, c.currentOffset.y, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace game::test
