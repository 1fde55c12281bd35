// The game-over screen in the game scene as the program starts it: it shows 1.7 s after a
// crash, once; it presents the ride line by line and counts the money up; it keeps the best
// score per mode; and every way on treats the money and the ride keys as the rules say: play
// again and main menu credit the ride once, a continue costs 1500 (or a video) and carries the
// crashed ride into the next, quitting on the screen pays as main menu would.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TraceRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/hud/MessageBlock.h"
#include "game/modes/GUIManagerUGUI.h"
#include "game/modes/GameOverMenu.h"
#include "game/modes/GameScreenTraceFields.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/progress/CheckNewChallenges.h"
#include "game/ride/PlayerControls.h"
#include "tests/game/scenes/GameScreensScene.h"

namespace game {
namespace {

class GameOverScreenTest : public testing::Test, protected GameScreensScene {
  protected:
    int Money() const { return keys::TotalMoney.Get(); }
    std::vector<int> RideKeys() const {
        return {keys::CurScore.Get(), static_cast<int>(keys::Distance.Get()),
                static_cast<int>(keys::OppositeDirTime.Get() * 10.0f), keys::CloseOvertakes.Get(),
                static_cast<int>(keys::PolicePursuitTime.Get() * 10.0f)};
    }
    int Plays(const std::shared_ptr<engine::AudioClip>& clip) const {
        return audio->PlayCount(*clip);
    }
    /// Registers a main menu that notes the money as it is built, before anything of it runs.
    void AddMainMenuNotingTheMoney() {
        engine::SceneManager::Register("MainMenu", 1,
                                       [this](engine::Scene&) { moneyAsMenuLoads = Money(); });
    }

    int moneyAsMenuLoads = -1;
};

TEST_F(GameOverScreenTest, ACrashHidesThePauseButtonAtOnceAndShowsTheResults1_7sLaterOnce) {
    engine::LogCapture log;
    Start();
    Seconds(1.0f);
    Crash();
    engine.RunFrame(kFrame);
    EXPECT_FALSE(Shown("PauseBtn"));
    EXPECT_FALSE(Shown("ShowBackToMainMenuPopupBtn"));
    EXPECT_EQ(hud->screenState(), ScreenState::GameOverPending);
    EXPECT_TRUE(manager->isDeadModeStarted);
    Seconds(1.6f);
    EXPECT_FALSE(Shown("GameOverMenu"));
    Seconds(0.1f);
    EXPECT_TRUE(Shown("GameOverMenu"));
    EXPECT_EQ(hud->screenState(), ScreenState::GameOver);
    Seconds(6.0f);
    EXPECT_EQ(std::ranges::count(log.Messages(), "Game mode: OneWayMode"), 1)
        << "the screen opens once per scene load";
    EXPECT_FALSE(hud->IsInvoking(&GameUIController::_SetActiveGameOverMenu));
}

TEST_F(GameOverScreenTest, TheResultsComeLineByLineAndTheMoneyCountsUpTo238) {
    keys::BestScore_OneWay.Set(100);
    Start();
    Crash(1234, 5000.0f, 10.5f, 3);
    Seconds(1.7f + 0.1f);
    ASSERT_TRUE(Shown("GameOverMenu"));
    EXPECT_EQ(gameOver->scoreLbl->text, "1234");
    EXPECT_EQ(gameOver->distanceLbl->text, "") << "the lines come one after another";
    EXPECT_EQ(RideKeys(), (std::vector<int>{0, 0, 0, 0, 0})) << "read and zeroed at once";
    Seconds(0.5f);
    EXPECT_EQ(gameOver->distanceLbl->text, "5.0");
    EXPECT_EQ(gameOver->closeOvertakesLbl->text, "3");
    EXPECT_FALSE(gameOver->gameCamera->enabled()) << "behind the results from the third line";
    EXPECT_FALSE(Shown("AccelBtn"));
    EXPECT_FALSE(Shown("PoolManager"));
    Seconds(3.0f);
    EXPECT_EQ(gameOver->oppositeDirectionTimeLbl->text, "10.5");
    EXPECT_EQ(gameOver->policePursuitLbl->text, "-");
    EXPECT_EQ(gameOver->distanceMoneyLbl->text, "75");
    EXPECT_EQ(gameOver->oppositeDirectionTimeMoneyLbl->text, "16");
    EXPECT_EQ(gameOver->closeOvertakesMoneyLbl->text, "24");
    EXPECT_EQ(gameOver->policePursuitMoneyLbl->text, "0");
    EXPECT_EQ(gameOver->totalMoney, 238);
    EXPECT_EQ(gameOver->totalMoneyLbl->text, "238");
    EXPECT_EQ(Plays(gameOver->scoreSound), 8) << "a sound per line";
    EXPECT_EQ(keys::BestScore_OneWay.Get(), 1234);
    EXPECT_EQ(gameOver->bestScoreLbl->text, "1234");
    EXPECT_EQ(Money(), 3500) << "the money is credited on the way out, not before";
}

TEST_F(GameOverScreenTest, TheMoneyCountsUpTickByTick) {
    struct Case {
        int score;
        int ticks;
        std::vector<int> firstShown;
    };
    for (const Case& c : {Case{0, 1, {0}}, Case{23000, 31, {800, 1100, 1400}}}) {
        SCOPED_TRACE(c.score);
        Start();
        audio->ClearHistory();
        Crash(c.score);
        Seconds(1.7f + 1.0f);
        // One physics step a frame, noting each new figure on the label and when it came.
        std::vector<int> shown;
        std::vector<double> at;
        std::string last;
        for (int step = 0; step < 400; ++step) {
            engine.RunFrame(engine::Time::fixedDeltaTime());
            const std::string& text = gameOver->totalMoneyLbl->text;
            if (!text.empty() && text != last) {
                shown.push_back(std::stoi(text));
                at.push_back(engine.clock().fixedTime);
                last = text;
            }
            if (!shown.empty() && !gameOver->allowCountMoney) break;
        }
        EXPECT_EQ(Plays(gameOver->scoreTicSound), c.ticks);
        ASSERT_GE(shown.size(), c.firstShown.size());
        EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + c.firstShown.size()),
                  c.firstShown);
        EXPECT_EQ(shown.back(), c.score / 10);
        // The first physics step strictly later than 0.04 s after a tick: every third one.
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_NEAR(at[i] - at[i - 1], 0.06, 1e-4) << "tick " << i;
    }
}

TEST_F(GameOverScreenTest, ABestScoreIsKeptPerModeAndSubmittedOnlyWhenItIsNew) {
    struct Case {
        const char* mode;
        const IntKey* best;
        int stored;  ///< -1: none yet
        bool recorded;
    };
    const Case cases[] = {
        {"OneWayMode", &keys::BestScore_OneWay, -1, true},
        {"OneWayMode", &keys::BestScore_OneWay, 999, true},
        {"OneWayMode", &keys::BestScore_OneWay, 1000, false},
        {"OneWayMode", &keys::BestScore_OneWay, 4000, false},
        {"TwoWayMode", &keys::BestScore_TwoWays, 500, true},
        {"PolicePursuitMode", &keys::BestScore_PolicePursuit, -1, true},
        {"TimeTrialMode", &keys::BestScore_TimeTrial, 2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " over " + std::to_string(c.stored));
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        keys::WriteMissingFirstRunValues();
        if (c.stored >= 0) c.best->Set(c.stored);
        Start(c.mode);
        std::vector<int> submitted;
        gameOver->submitScore = [&](int points) { submitted.push_back(points); };
        Crash(1000);
        Seconds(1.8f);
        EXPECT_EQ(c.best->Get(), c.recorded ? 1000 : c.stored);
        EXPECT_EQ(submitted, c.recorded ? std::vector<int>{1000} : std::vector<int>{});
        for (const IntKey* other : {&keys::BestScore_OneWay, &keys::BestScore_TwoWays,
                                    &keys::BestScore_PolicePursuit, &keys::BestScore_TimeTrial})
            if (other != c.best) {
                EXPECT_FALSE(other->Exists()) << other->name();
            }
    }
}

TEST_F(GameOverScreenTest, TheMoneyContinueIsOfferedFrom1000AndCosts1500) {
    struct Case {
        int money;
        bool offered;
        bool continues;
    };
    for (const Case& c : {Case{999, false, false}, Case{1200, true, false}, Case{1499, true, false},
                          Case{1500, true, true}}) {
        SCOPED_TRACE(c.money);
        keys::TotalMoney.Set(c.money);
        Start();
        CrashAndCount(400);
        EXPECT_EQ(gameOver->saveMeMoneyButton->interactable(), c.offered);
        Click("SaveMeMoneyButton");
        if (c.continues) {
            EXPECT_TRUE(WaitForReload(0.1f));
            EXPECT_EQ(Money(), 0);
            continue;
        }
        engine.RunFrame(kFrame);
        EXPECT_EQ(ActiveScene(), "Game");
        EXPECT_TRUE(Shown("GameOverMenu")) << "nothing reloaded";
        EXPECT_EQ(Money(), c.money);
        EXPECT_EQ(RideKeys(), (std::vector<int>{0, 0, 0, 0, 0}));
        EXPECT_FALSE(gameOver->IsLeaving());
        EXPECT_EQ(Shown("NotEnoughMoneyBlock"), c.offered) << "a press gets an answer";
        if (c.offered) {
            EXPECT_EQ(gameOver->notEnoughMoneyBlock->label->text, "Needs $1500");
        }
    }
}

TEST_F(GameOverScreenTest, AContinueCarriesTheCrashedRideIntoTheNextAndPaysNothing) {
    Start();
    Seconds(1.0f);
    score->policePursuitTime = 2.5f;
    CrashAndCount(1234, 5000.0f, 10.5f, 3);
    ASSERT_EQ(gameOver->totalMoney, 246);  // 238, and 7.5 for the pursuit rounded to the even 8
    Click("SaveMeMoneyButton");
    ASSERT_TRUE(WaitForReload(0.1f)) << "at once, without the preloader";
    EXPECT_EQ(Money(), 3500 - 1500) << "the crashed ride's money is not credited";
    EXPECT_EQ(score->CurrentPlayerScore, 1234) << "the new ride goes on from the old score";
    EXPECT_FLOAT_EQ(score->Distance, 5000.0f);
    EXPECT_EQ(keys::CloseOvertakes.Get(), 3);
    EXPECT_EQ(score->oppositeDirectionTime, 0.0f) << "the timers cover the continued part only";
    EXPECT_EQ(rider->CurrentGameState, GameState::Playing);
    EXPECT_FALSE(manager->isDeadModeStarted);

    // The next game over pays for all of it again but the timers, and can be continued again.
    CrashAndCount(score->CurrentPlayerScore, score->Distance, 0.0f, keys::CloseOvertakes.Get());
    EXPECT_EQ(gameOver->totalMoney, 123 + 75 + 24);
    EXPECT_TRUE(gameOver->saveMeMoneyButton->interactable());
}

TEST_F(GameOverScreenTest, WithoutAVideoTheVideoContinueSaysSoAndChangesNothing) {
    Start();
    CrashAndCount(400);
    Click("SaveMeFreeButton");
    EXPECT_TRUE(Shown("NoAvailableVideoBlock"));
    EXPECT_EQ(gameOver->noAvailableVideoBlock_PT->label->text, "No video available right now");
    Seconds(1.0f);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_FALSE(gameOver->IsLeaving());
    EXPECT_EQ(Money(), 3500);
    Seconds(3.0f);
    EXPECT_FALSE(Shown("NoAvailableVideoBlock")) << "the message goes again";
}

TEST_F(GameOverScreenTest, PlayAgainCreditsTheRideOnceAndStartsTheNextFromNothing) {
    Start();
    CrashAndCount(1234, 5000.0f, 10.5f, 3);
    Click("PlayAgainFromGameOverBtn");
    EXPECT_EQ(Money(), 3500 + 238);
    EXPECT_EQ(hud->screenState(), ScreenState::Loading);
    // Pressed again, or another way out taken, under the preloader: nothing more.
    Click("PlayAgainFromGameOverBtn");
    Click("GoToMainMenuFromGameOverBtn");
    Click("SaveMeMoneyButton");
    Tap("Return");
    Tap("AC Back");
    engine.NotifyApplicationQuit();
    EXPECT_EQ(Money(), 3500 + 238);
    EXPECT_EQ(RideKeys(), (std::vector<int>{0, 0, 0, 0, 0}));
    ASSERT_TRUE(WaitForReload(13.0f));
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(score->CurrentPlayerScore, 0);
    EXPECT_EQ(score->Distance, 0.0f);
    EXPECT_EQ(keys::CloseOvertakes.Get(), 0);
}

TEST_F(GameOverScreenTest, TheMainMenuShowsWithTheRidesMoneyAlreadyCredited) {
    AddMainMenuNotingTheMoney();
    for (const char* way : {"GoToMainMenuFromGameOverBtn", "AC Back"}) {
        SCOPED_TRACE(way);
        keys::TotalMoney.Set(3500);
        moneyAsMenuLoads = -1;
        Start();
        CrashAndCount(1234, 5000.0f, 10.5f, 3);
        if (std::string(way) == "AC Back")
            Tap(way);
        else
            Click(way);
        engine.RunFrame(kFrame);
        EXPECT_EQ(ActiveScene(), "MainMenu");
        EXPECT_EQ(moneyAsMenuLoads, 3500 + 238);
    }
}

TEST_F(GameOverScreenTest, TheBackKeyWaitsForTheResults) {
    AddMainMenuNotingTheMoney();
    Start();
    Crash(1234);
    Seconds(0.5f);
    Tap("AC Back");
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(hud->screenState(), ScreenState::GameOverPending);
    Seconds(1.5f);
    EXPECT_EQ(hud->screenState(), ScreenState::GameOver);
}

TEST_F(GameOverScreenTest, QuittingOnTheResultsPaysTheRideOnce) {
    Start();
    CrashAndCount(1234, 5000.0f, 10.5f, 3);
    engine.NotifyApplicationQuit();
    EXPECT_EQ(Money(), 3500 + 238);
    gameOver->OnApplicationQuit();
    EXPECT_EQ(Money(), 3500 + 238);
}

TEST_F(GameOverScreenTest, ATimeTrialKeepsItsViewAndMovesItsButtonsUp) {
    Start("TimeTrialMode");
    Crash(500);
    Seconds(1.7f + 0.05f);
    ASSERT_TRUE(Shown("GameOverMenu"));
    EXPECT_FALSE(Shown("MiddleButtonsBlock"));
    EXPECT_EQ(gameOver->bottomButtonsBlock->position,
              gameOver->middleButtonsBlock->GetComponent<engine::ui::Widget>()->position);
    EXPECT_FALSE(Shown("AccelBtn")) << "the ride's HUD goes at once";
    Seconds(2.0f);
    EXPECT_TRUE(gameOver->gameCamera->enabled()) << "the ride stays in view behind the results";
    EXPECT_FALSE(Shown("PoolManager"));
    EXPECT_EQ(keys::BestScore_TimeTrial.Get(), 500);
}

TEST_F(GameOverScreenTest, TheChallengeButtonTicksWhatTheRiderHasReached) {
    keys::TotalMeat.Set(1000);
    Start();
    CrashAndCount(100);
    Click("ShowChallengesPopup");
    EXPECT_EQ(keys::COLLECT_1000_MEAT_CHALLENGETICK.Get(), 1);
    EXPECT_TRUE(gameOver->checkNewChallenges->showPopup) << "and says which";
}

TEST_F(GameOverScreenTest, TheRidesDistanceCountsForTheChallengesAfterTheScreenZeroedIt) {
    Start();
    CrashAndCount(100, 5200.0f);
    ASSERT_EQ(keys::Distance.Get(), 0.0f) << "the screen has zeroed the ride's totals";
    Click("ShowChallengesPopup");
    EXPECT_EQ(keys::RUN_1000_METERS_CHALLENGETICK.Get(), 1);
    EXPECT_EQ(keys::RUN_5000_METERS_CHALLENGETICK.Get(), 1);
    EXPECT_EQ(keys::RUN_10000_METERS_CHALLENGETICK.Get(), 0);
    EXPECT_EQ(gameOver->checkNewChallenges->lastOpenedChallengeText1->text,
              "Now that's a fast cat");
}

TEST_F(GameOverScreenTest, TheTraceShowsTheScreenTheMoneyAndTheRideKeys) {
    RegisterGameScreenTraceFields();
    Start();
    CrashAndCount(1234, 5000.0f, 10.5f, 3);
    const nlohmann::json trace = engine::TraceRegistry::Snapshot(engine);
    engine::TraceRegistry::Clear();
    EXPECT_EQ(trace["GameUIController"]["screenState"], "game over");
    const nlohmann::json& manager = trace["GUIManagerUGUI"];
    EXPECT_EQ(manager["isDeadModeStarted"], true);
    EXPECT_EQ(manager["TotalMoney"], 3500);
    for (const char* key :
         {"CurScore", "Distance", "OppositeDirTime", "CloseOvertakes", "PolicePursuitTime"})
        EXPECT_EQ(manager[key], 0) << key;
    const nlohmann::json& screen = trace["GameOverMenu"];
    EXPECT_EQ(screen["totalMoney"], 238);
    EXPECT_EQ(screen["distanceMoney"], 75);
    EXPECT_EQ(screen["oppositeDirectionTimeMoney"], 16);
    EXPECT_EQ(screen["closeOvertakesMoney"], 24);
    EXPECT_EQ(screen["policePursuitTimeMoney"], 0);
    EXPECT_EQ(screen["countedMoney"], 238);
    EXPECT_EQ(screen["allowCountMoney"], false);
    EXPECT_EQ(screen["isEarnedMoneySaved"], false);
    EXPECT_EQ(screen["isRideContinued"], false);
}

TEST_F(GameOverScreenTest, SharingWithoutAWindowSaysThereIsNoPicture) {
    engine::LogCapture log;
    Start();
    CrashAndCount(100);
    Click("ShareBtn");
    EXPECT_TRUE(log.Contains("No picture to share: the game runs without a window"));
    EXPECT_EQ(ActiveScene(), "Game");
}

}  // namespace
}  // namespace game
