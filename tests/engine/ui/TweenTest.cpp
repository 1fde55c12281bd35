// Tweens: the state at the end of a play either way, the finished callback once per
// play, real-time tweens running while the game is paused, and the triggers that play them.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPlayer.h"
#include "engine/ui/TweenTrigger.h"

namespace engine::ui {
namespace {

TEST(EaseTest, CurvesKeepTheirEndsAndBendTheMiddle) {
    struct Case {
        Ease ease;
        float middle;
    };
    const Case cases[] = {{Ease::Linear, 0.5f},
                          {Ease::EaseIn, 0.25f},
                          {Ease::EaseOut, 0.75f},
                          {Ease::EaseInOut, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.5f), c.middle);
        EXPECT_EQ(Evaluate(c.ease, 2.0f), 1.0f);
    }
}

class TweenTest : public UiFixture {
  protected:
    TweenTest() {
        panel = MakeSprite("PausePanel", {0, 0}, {100, 100});
        tween = panel->gameObject().AddComponent<TweenPlayer>();
        tween->duration = 0.5f;
        tween->position = TweenRange<glm::vec2>{{0, -200}, {0, 0}};
        tween->scale = TweenRange<float>{0.5f, 1.0f};
        tween->alpha = TweenRange<float>{0.0f, 1.0f};
        tween->onFinished = [this] { ++finished; };
    }

    void ExpectAt(glm::vec2 position, float scale, float alpha) {
        EXPECT_EQ(panel->position, position);
        EXPECT_FLOAT_EQ(panel->scale, scale);
        EXPECT_FLOAT_EQ(panel->alpha, alpha);
    }

    Sprite* panel = nullptr;
    TweenPlayer* tween = nullptr;
    int finished = 0;
};

TEST_F(TweenTest, PlaysToEachEndAndReportsEachPlayOnce) {
    tween->PlayForward();
    ExpectAt({0, -200}, 0.5f, 0.0f);  // the start shows at once
    RunFrames(15);
    EXPECT_NEAR(tween->factor(), 0.5f, 1e-4f);
    EXPECT_NEAR(panel->position.y, -100.0f, 0.05f);
    EXPECT_EQ(finished, 0);
    RunFrames(30);
    ExpectAt({0, 0}, 1.0f, 1.0f);
    EXPECT_FALSE(tween->playing());
    EXPECT_EQ(finished, 1);

    tween->PlayBackward();
    RunFrames(40);
    ExpectAt({0, -200}, 0.5f, 0.0f);
    EXPECT_EQ(finished, 2);

    tween->PlayBackward();  // already at its start: it finishes, reported all the same
    RunFrame();
    ExpectAt({0, -200}, 0.5f, 0.0f);
    EXPECT_EQ(finished, 3);
}

TEST_F(TweenTest, ReversingMidwayTurnsBackFromWhereItIs) {
    tween->PlayForward();
    RunFrames(15);
    tween->PlayBackward();
    RunFrames(10);
    EXPECT_NEAR(tween->factor(), 0.5f - 10.0f / 30.0f, 1e-4f);
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    Sprite* other = MakeSprite("Hud", {0, 0}, {10, 10});
    auto* scaled = other->gameObject().AddComponent<TweenPlayer>();
    scaled->alpha = TweenRange<float>{1.0f, 0.0f};
    tween->ignoreTimeScale = true;
    Time::SetTimeScale(0.0f);
    tween->PlayForward();
    scaled->PlayForward();
    RunFrames(40);
    ExpectAt({0, 0}, 1.0f, 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(other->alpha, 1.0f);
    EXPECT_TRUE(scaled->playing());
}

TEST_F(TweenTest, TweenColorFadesToItsEndAndBackToWhereItStarted) {
    panel->color = {1, 1, 1, 1};
    auto* fade = panel->gameObject().AddComponent<TweenColor>();
    fade->endColor = {1, 0, 0, 0.5f};
    fade->duration = 0.25f;
    int fadeFinished = 0;
    fade->onFinished = [&] { ++fadeFinished; };
    fade->PlayForward();
    RunFrames(20);
    EXPECT_EQ(panel->color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(fadeFinished, 1);
    fade->PlayBackward();
    RunFrames(20);
    EXPECT_EQ(panel->color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(fadeFinished, 2);
}

TEST_F(TweenTest, TriggersPlayTheTargetsTweens) {
    using T = TweenTrigger;
    const std::string click = "\"click\": \"MenuButton\"";
    const std::string hold = "\"press\": \"MenuButton\", \"down\": true";
    const std::string letGo = "\"press\": \"MenuButton\", \"down\": false";
    struct Case {
        T::Trigger trigger;
        T::Direction direction;
        float start;
        std::string first;
        float afterFirst;
        std::string second;
        float afterSecond;
    };
    const Case cases[] = {
        {T::Trigger::OnClick, T::Direction::Forward, 0.0f, click, 1.0f, click, 1.0f},
        {T::Trigger::OnClick, T::Direction::Toggle, 0.0f, click, 1.0f, click, 0.0f},
        {T::Trigger::OnClick, T::Direction::Backward, 1.0f, click, 0.0f, click, 0.0f},
        {T::Trigger::OnPress, T::Direction::Forward, 0.0f, hold, 1.0f, letGo, 0.0f},
        {T::Trigger::OnPress, T::Direction::Backward, 1.0f, hold, 0.0f, letGo, 1.0f},
    };
    Sprite* button = MakeSprite("MenuButton", {0, 0}, {10, 10});
    button->gameObject().AddComponent<Button>();
    auto* trigger = button->gameObject().AddComponent<TweenTrigger>();
    trigger->target = &panel->gameObject();
    for (const Case& c : cases) {
        trigger->trigger = c.trigger;
        trigger->direction = c.direction;
        tween->Sample(c.start);
        Play(At(0, c.first) + At(1, c.second));
        RunFrames(50);
        EXPECT_EQ(tween->factor(), c.afterFirst) << c.first;
        RunFrames(40);
        EXPECT_EQ(tween->factor(), c.afterSecond) << c.second;
    }
}

TEST_F(TweenTest, EnableTriggerPlaysWhenTheObjectShows) {
    panel->gameObject().SetActive(false);
    panel->gameObject().AddComponent<TweenTrigger>()->trigger = TweenTrigger::Trigger::OnEnable;
    RunFrames(5);
    EXPECT_FALSE(tween->playing());
    panel->gameObject().SetActive(true);
    EXPECT_TRUE(tween->playing());
    RunFrames(40);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace engine::ui
