#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Engine;
using engine::GameObject;
using engine::Time;

namespace {

struct StepCounter : engine::Component {
    int steps = 0;
    int frames = 0;
    float deltaInStep = -1.0f;
    void FixedUpdate() override {
        ++steps;
        deltaInStep = Time::deltaTime();
    }
    void Update() override { ++frames; }
};

struct ScaleCase {
    float timeScale;
    int frames;
    int expectedSteps;
};

class PhysicsStepsUnderTimeScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(PhysicsStepsUnderTimeScale, StepsFollowScaledTime) {
    const ScaleCase c = GetParam();
    Engine engine;
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::SetTimeScale(c.timeScale);
    engine.RunFrames(c.frames);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    EXPECT_EQ(counter->frames, c.frames);  // frames go on whatever the scale
    EXPECT_NEAR(Time::unscaledTime(), c.frames / 60.0f, 1e-4);
    EXPECT_NEAR(Time::time(), c.timeScale * c.frames / 60.0f, 1e-4);
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter->deltaInStep, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsStepsUnderTimeScale,
                         ::testing::Values(ScaleCase{1.0f, 60, 50}, ScaleCase{0.5f, 60, 25},
                                           ScaleCase{0.0f, 60, 0}, ScaleCase{1.0f, 600, 500}));

TEST(FrameLoop, StallRunsAtMostTheMaximumFrameTime) {
    Engine engine;
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    engine.RunFrame(5.0f);  // a five-second stall
    EXPECT_EQ(counter->steps, static_cast<int>(Time::maximumDeltaTime() / 0.02f));
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 5.0f);
}

TEST(FrameLoop, ZeroTimeScaleFreezesFrameTime) {
    Engine engine;
    Time::SetTimeScale(0.0f);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 1);
}

}  // namespace
