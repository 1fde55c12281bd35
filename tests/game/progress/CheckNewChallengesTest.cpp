// The challenge checker: which challenges one pass ticks, which texts its notice shows, and
// how long the notice stays up.
#include "game/progress/CheckNewChallenges.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenPlayer.h"
#include "game/core/SettingsKeys.h"
#include "game/progress/ChallengeTable.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// The notice: a panel that fades in with its tween, its two lines, and the checker.
class CheckNewChallengesTest : public testing::Test {
  protected:
    CheckNewChallengesTest() {
        engine::SettingsStore::SetCurrent(store.get());
        engine::GameObject* notice = engine::GameObject::Create("ChallengesPopup");
        notice->AddComponent<engine::ui::Panel>();
        tween = notice->AddComponent<engine::ui::TweenPlayer>();
        tween->alpha = engine::ui::TweenRange<float>{0.0f, 1.0f};
        checker = notice->AddComponent<CheckNewChallenges>();
        checker->challengesPopupTP = tween;
        checker->lastOpenedChallengeText1 = AddLabel(*notice, "Title");
        checker->lastOpenedChallengeText2 = AddLabel(*notice, "SecondLine");
        engine.RunFrame(kFrame);
    }

    static engine::ui::Label* AddLabel(engine::GameObject& notice, const char* name) {
        return engine::GameObject::Create(name, &notice.transform())
            ->AddComponent<engine::ui::Label>();
    }

    /// The tick keys that hold 1.
    static std::set<std::string> Ticked() {
        std::set<std::string> ticked;
        for (const Challenge& c : Challenges())
            if (c.tick->Get() == 1) ticked.insert(c.tick->name());
        return ticked;
    }

    std::string Title() const { return checker->lastOpenedChallengeText1->text; }
    std::string SecondLine() const { return checker->lastOpenedChallengeText2->text; }
    bool NoticeShowing() const { return tween->forward() && checker->showPopup; }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
    engine::LogCapture log;
    engine::Engine engine;
    engine::ui::TweenPlayer* tween = nullptr;
    CheckNewChallenges* checker = nullptr;
};

TEST_F(CheckNewChallengesTest, SaysItStarted) {
    EXPECT_TRUE(log.Contains("CheckNewChallenges Start"));
}

TEST_F(CheckNewChallengesTest, MeatOf60000TicksTheFirstFourAndShowsTheFourth) {
    keys::TotalMeat.Set(60000);
    checker->CheckChallenges();
    EXPECT_EQ(Ticked(),
              (std::set<std::string>{
                  "COLLECT_1000_MEAT_CHALLENGETICK", "COLLECT_5000_MEAT_CHALLENGETICK",
                  "COLLECT_10000_MEAT_CHALLENGETICK", "COLLECT_50000_MEAT_CHALLENGETICK"}));
    EXPECT_EQ(Title(), "Meat-eater");
    EXPECT_EQ(SecondLine(), "50.000 meat collected");
    EXPECT_TRUE(NoticeShowing());

    RunSeconds(2.5f);
    EXPECT_FALSE(checker->showPopup);
    checker->lastOpenedChallengeText1->text.clear();
    checker->CheckChallenges();
    EXPECT_FALSE(NoticeShowing()) << "a second pass finds nothing new";
    EXPECT_EQ(Title(), "");
}

TEST_F(CheckNewChallengesTest, ACounterReachesAChallengeFromItsThresholdOn) {
    struct Case {
        const IntKey* counter;
        int value;
        std::set<std::string> ticked;
    };
    const Case cases[] = {
        {&keys::SavedWingsAttempts, 4, {}},
        {&keys::SavedWingsAttempts, 5, {"COLLECT_5_WINGS_CHALLENGETICK"}},
        {&keys::SavedCrownAttempts,
         14,
         {"COLLECT_5_CROWNS_CHALLENGETICK", "COLLECT_10_CROWNS_CHALLENGETICK"}},
        {&keys::TotalMeat, 999, {}},
        {&keys::TotalMeat,
         1000000,
         {"COLLECT_1000_MEAT_CHALLENGETICK", "COLLECT_5000_MEAT_CHALLENGETICK",
          "COLLECT_10000_MEAT_CHALLENGETICK", "COLLECT_50000_MEAT_CHALLENGETICK",
          "COLLECT_100000_MEAT_CHALLENGETICK", "COLLECT_1000000_MEAT_CHALLENGETICK"}},
    };
    for (const Case& c : cases) {
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        c.counter->Set(c.value);
        checker->showPopup = false;
        checker->CheckChallenges();
        EXPECT_EQ(Ticked(), c.ticked) << c.counter->name() << " " << c.value;
        EXPECT_EQ(checker->showPopup, !c.ticked.empty()) << c.counter->name() << " " << c.value;
    }
}

TEST_F(CheckNewChallengesTest, TheDistanceIsRoundedDown) {
    struct Case {
        float distance;
        std::set<std::string> ticked;
    };
    const Case cases[] = {
        {999.99f, {}},
        {1000.0f, {"RUN_1000_METERS_CHALLENGETICK"}},
        {4999.7f, {"RUN_1000_METERS_CHALLENGETICK"}},
        {-1.0f, {}},
    };
    for (const Case& c : cases) {
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        keys::Distance.Set(c.distance);
        checker->CheckChallenges();
        EXPECT_EQ(Ticked(), c.ticked) << c.distance;
    }
}

TEST_F(CheckNewChallengesTest, WingsAndCrownsTogetherShowTheCrownText) {
    keys::SavedWingsAttempts.Set(10);
    keys::SavedCrownAttempts.Set(5);
    checker->CheckChallenges();
    EXPECT_EQ(Title(), "Basher");
    EXPECT_EQ(SecondLine(), "5 crowns collected");
    EXPECT_EQ(keys::COLLECT_10_WINGS_CHALLENGETICK.Get(), 1);
    EXPECT_EQ(keys::COLLECT_5_WINGS_CHALLENGETICK.Get(), 1);
}

TEST_F(CheckNewChallengesTest, AnyNonZeroTickStaysClosedAndTicksSurviveFallingCounters) {
    keys::COLLECT_5_WINGS_CHALLENGETICK.Set(2);
    keys::SavedWingsAttempts.Set(9);
    checker->CheckChallenges();
    EXPECT_FALSE(checker->showPopup);
    EXPECT_EQ(keys::COLLECT_5_WINGS_CHALLENGETICK.Get(), 2);

    keys::SavedCrownAttempts.Set(10);
    checker->CheckChallenges();
    keys::SavedCrownAttempts.Set(0);
    checker->CheckChallenges();
    EXPECT_EQ(keys::COLLECT_5_CROWNS_CHALLENGETICK.Get(), 1);
    EXPECT_EQ(keys::COLLECT_10_CROWNS_CHALLENGETICK.Get(), 1);
}

TEST_F(CheckNewChallengesTest, TheNoticeStaysTwoSecondsFromTheLastPassThatReachedSomething) {
    keys::SavedWingsAttempts.Set(5);
    checker->CheckChallenges();
    RunSeconds(1.9f);
    EXPECT_TRUE(NoticeShowing());
    RunSeconds(0.2f);
    EXPECT_FALSE(NoticeShowing());
    EXPECT_FALSE(tween->forward()) << "the notice plays back out";

    keys::SavedWingsAttempts.Set(10);
    checker->CheckChallenges();
    RunSeconds(1.5f);
    keys::SavedWingsAttempts.Set(15);
    checker->CheckChallenges();
    RunSeconds(1.0f);
    EXPECT_TRUE(NoticeShowing()) << "the second notice keeps its own 2 s";
    EXPECT_EQ(Title(), "Up up and away");
    RunSeconds(1.1f);
    EXPECT_FALSE(NoticeShowing());
}

}  // namespace
}  // namespace game
