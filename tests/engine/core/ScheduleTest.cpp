#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using engine::Engine;
using engine::GameObject;

namespace {

struct Timer : engine::Component {
    std::vector<float> fired;
    int other = 0;
    void Ring() { fired.push_back(engine::Time::time()); }
    void Other() { ++other; }
};

TEST(ScheduledCalls, FireAfterDelayOnGameClock) {
    Engine engine;
    auto* timer = GameObject::Create("t")->AddComponent<Timer>();
    timer->Invoke(&Timer::Ring, 0.5f);
    EXPECT_TRUE(timer->IsInvoking(&Timer::Ring));
    EXPECT_FALSE(timer->IsInvoking(&Timer::Other));
    engine.RunFrames(29);
    EXPECT_TRUE(timer->fired.empty());
    engine.RunFrames(1);  // t = 0.5
    ASSERT_EQ(timer->fired.size(), 1u);
    EXPECT_NEAR(timer->fired[0], 0.5f, 1e-4);
    EXPECT_FALSE(timer->IsInvoking(&Timer::Ring));
}

TEST(ScheduledCalls, CancelByMethodLeavesOthers) {
    Engine engine;
    auto* timer = GameObject::Create("t")->AddComponent<Timer>();
    timer->Invoke(&Timer::Ring, 0.1f);
    timer->Invoke(&Timer::Other, 0.1f);
    timer->CancelInvoke(&Timer::Ring);
    engine.RunFrames(10);
    EXPECT_TRUE(timer->fired.empty());
    EXPECT_EQ(timer->other, 1);
}

TEST(ScheduledCalls, FireOnInactiveObjectAndDropOnDestroy) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* onInactive = a->AddComponent<Timer>();
    auto* onDestroyed = b->AddComponent<Timer>();
    onInactive->Invoke(&Timer::Ring, 0.1f);
    onDestroyed->Invoke(&Timer::Ring, 0.1f);
    a->SetActive(false);
    engine::Destroy(b);
    engine.RunFrames(10);
    EXPECT_EQ(onInactive->fired.size(), 1u);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST(ScheduledCalls, StandStillAtTimeScaleZero) {
    Engine engine;
    auto* timer = GameObject::Create("t")->AddComponent<Timer>();
    timer->Invoke(&Timer::Ring, 0.1f);
    engine::Time::SetTimeScale(0.0f);
    engine.RunFrames(60);
    EXPECT_TRUE(timer->fired.empty());
    engine::Time::SetTimeScale(1.0f);
    engine.RunFrames(7);
    EXPECT_EQ(timer->fired.size(), 1u);
}

TEST(ScheduledCalls, RepeatingCallsKeepTheirRate) {
    Engine engine;
    auto* timer = GameObject::Create("t")->AddComponent<Timer>();
    timer->InvokeRepeating(&Timer::Ring, 0.25f, 0.25f);
    engine.RunFrames(60);
    EXPECT_EQ(timer->fired.size(), 4u);
}

struct Stepper : engine::Component {
    std::vector<std::string> steps;
    bool gate = false;
    engine::Routine Walk() {
        steps.push_back("begin");
        co_await engine::Wait{0.5f};
        steps.push_back("waited");
        co_await engine::NextFrame{};
        steps.push_back("next frame");
        co_await engine::Until{[this] { return gate; }};
        steps.push_back("gate");
        co_await Inner();
        steps.push_back("end");
    }
    engine::Routine Inner() {
        steps.push_back("inner");
        co_await engine::NextFrame{};
        steps.push_back("inner done");
    }
};

TEST(Routines, StepThroughEachKindOfWait) {
    Engine engine;
    auto* s = GameObject::Create("s")->AddComponent<Stepper>();
    s->StartRoutine(s->Walk());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin"}));
    engine.RunFrames(29);
    EXPECT_EQ(s->steps.size(), 1u);
    engine.RunFrames(1);
    EXPECT_EQ(s->steps.back(), "waited");
    engine.RunFrames(1);
    EXPECT_EQ(s->steps.back(), "next frame");
    engine.RunFrames(5);
    EXPECT_EQ(s->steps.back(), "next frame");
    s->gate = true;
    engine.RunFrames(1);
    EXPECT_EQ(s->steps.back(), "inner");
    engine.RunFrames(1);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin", "waited", "next frame", "gate", "inner",
                                                  "inner done", "end"}));
}

TEST(Routines, StopWhenObjectDeactivatedAndDoNotResume) {
    Engine engine;
    GameObject* object = GameObject::Create("s");
    auto* s = object->AddComponent<Stepper>();
    s->StartRoutine(s->Walk());
    object->SetActive(false);
    engine.RunFrames(40);
    object->SetActive(true);
    engine.RunFrames(40);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(s->StartRoutine(engine::Routine{}), 0u);
}

TEST(Routines, DoNotStartOnInactiveObject) {
    Engine engine;
    GameObject* object = GameObject::Create("s");
    auto* s = object->AddComponent<Stepper>();
    object->SetActive(false);
    EXPECT_EQ(s->StartRoutine(s->Walk()), 0u);
    EXPECT_TRUE(s->steps.empty());
}

}  // namespace
