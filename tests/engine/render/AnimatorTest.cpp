#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace engine::render {
namespace {

// A hand that twists the throttle while "Throttle" is on and lets go when it is off; a
// gear change that runs once and reports its end.
class AnimatorClips : public ::testing::Test {
  protected:
    AnimatorClips() {
        auto* hand = GameObject::Create("Hand");
        animator = hand->AddComponent<Animator>();
        animator->AddClip("Throttle", true,
                          {"Twist", 0.5f, false, [this](float t) { twist = t / 0.5f; }, ""});
        animator->AddClip(
            "Throttle", false,
            {"Release", 0.25f, false, [this](float t) { twist = 1 - t / 0.25f; }, ""});
        animator->AddClip("Shift", true, {"GearChange", 0.3f, false, [](float) {}, "GearChanged"});
        animator->AddEventHandler("GearChanged", [this] {
            events.push_back("GearChanged");
            animator->SetBool("Shift", false);
        });
        engine.RunFrame(1.0f / 60.0f);
    }
    Engine engine;
    Animator* animator;
    float twist = -1.0f;
    std::vector<std::string> events;
};

TEST_F(AnimatorClips, ClipOfTheParameterValuePlaysFromItsStartAndHoldsItsEnd) {
    EXPECT_FALSE(animator->GetBool("Throttle"));
    // Letting go is a change; a hand that never twisted does not play it.
    EXPECT_FALSE(animator->IsPlaying("Release"));
    EXPECT_FLOAT_EQ(twist, -1.0f);
    animator->SetBool("Throttle", true);
    EXPECT_TRUE(animator->IsPlaying("Twist"));
    EXPECT_FALSE(animator->IsPlaying("Release"));
    EXPECT_FLOAT_EQ(twist, 0.0f);
    engine.RunFrames(15);
    EXPECT_NEAR(twist, 0.5f, 0.01f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(twist, 1.0f);
    EXPECT_FALSE(animator->IsPlaying("Twist"));

    animator->SetBool("Throttle", false);
    EXPECT_TRUE(animator->IsPlaying("Release"));
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(twist, 0.0f);
}

TEST_F(AnimatorClips, EndEventCallsItsHandlersOnce) {
    animator->SetBool("Shift", true);
    engine.RunFrames(17);
    EXPECT_TRUE(events.empty());
    engine.RunFrames(2);
    EXPECT_EQ(events, std::vector<std::string>{"GearChanged"});
    EXPECT_FALSE(animator->GetBool("Shift"));
    engine.RunFrames(30);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnimatorClips, LoopBoundToTheCurrentValueRunsFromTheStart) {
    float idleTime = -1.0f;
    animator->AddClip("Walking", false, {"Idle", 2.0f, true, [&](float t) { idleTime = t; }, ""});
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    engine.RunFrames(30);
    EXPECT_NEAR(idleTime, 0.5f, 0.01f);
}

TEST_F(AnimatorClips, LoopingClipSendsItsEventEachRound) {
    int steps = 0;
    animator->AddClip("Walking", true, {"Walk", 0.5f, true, [](float) {}, "Step"});
    animator->AddEventHandler("Step", [&steps] { ++steps; });
    animator->SetBool("Walking", true);
    engine.RunFrames(61);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(animator->IsPlaying("Walk"));
    animator->SetBool("Walking", false);
    EXPECT_FALSE(animator->IsPlaying("Walk"));
}

TEST_F(AnimatorClips, PlayByNameRunsTheClipOnceWhateverItsParameterHolds) {
    // "Twist" belongs to Throttle true; Throttle is false, and stays so.
    EXPECT_TRUE(animator->Play("Twist"));
    EXPECT_TRUE(animator->IsPlaying("Twist"));
    EXPECT_FLOAT_EQ(twist, 0.0f);
    engine.RunFrames(31);
    EXPECT_FLOAT_EQ(twist, 1.0f);
    EXPECT_FALSE(animator->IsPlaying("Twist"));
    EXPECT_FALSE(animator->GetBool("Throttle"));
    // Played again, it starts over.
    animator->Play("Twist");
    EXPECT_FLOAT_EQ(twist, 0.0f);
    EXPECT_FALSE(animator->Play("NoSuchClip"));
}

}  // namespace
}  // namespace engine::render
