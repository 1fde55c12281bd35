// The services in the game scene as the program makes them: the pause menu's banner follows
// the remote switch; leaving a ride ends in the main menu at once with no ad ready, and after
// the interstitial, over the ride held still, with one; the video continue skipped leaves the
// game-over screen as it was and watched to its end continues the ride; the game-over
// interstitial comes from the video ads in four game overs of seven even with the switch off;
// and the leaderboard button opens the mode's board over the results, changing nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/content/services/LeaderboardPanel.h"
#include "game/content/services/ServiceObjects.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/hud/MessageBlock.h"
#include "game/modes/GameOverInterstitial.h"
#include "game/modes/GameOverMenu.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/ride/PlayerControls.h"
#include "game/services/AdMobController.h"
#include "game/services/RemoteConfigFile.h"
#include "tests/game/scenes/GameScreensScene.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class GameServicesTest : public testing::Test, protected GameScreensScene {
  protected:
    GameServicesTest() {
        engine::SceneManager::Register("MainMenu", 1, [](engine::Scene&) {});
        folder = fs::path(testing::TempDir()) /
                 ("services-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
    }
    ~GameServicesTest() override {
        RemoteConfigFile::UseFile({});
        fs::remove_all(folder);
    }

    /// The services as the program makes them before the first scene: the ads allowed or not
    /// by the remote settings, and the video ads with a game id or none (the default build).
    void MakeServices(bool adsAllowed, bool videoAds) {
        const fs::path file = folder / "remote-config.json";
        std::ofstream(file) << (adsAllowed ? R"({"SetAdmobOn": true})"
                                           : R"({"SetAdmobOn": false})");
        RemoteConfigFile::UseFile(file);
        content::CreateServiceObjects();
        if (videoAds) AdMobController::Instance->gameId = "house";
    }
    /// The services go, for the next case of a table.
    void DropServices() {
        for (const char* name : {"RemoteConfigCtrl", "_AdMobController", "InternetConnection",
                                 "my_GPServicesController", "ImageAdsManager", "VideoAdsManager"})
            engine::Destroy(engine::GameObject::Find(name));
        engine.RunFrame(kFrame);
    }
    /// The game-over screen's interstitial, when it drew one, closed as soon as it can be.
    void CloseTheInterstitial() {
        if (!Shown("HouseInterstitial")) return;
        Seconds(3.1f);
        Click("HouseAdCloseBtn");
        engine.RunFrame(kFrame);
    }
    int Logged(const engine::LogCapture& log, const std::string& message) const {
        return static_cast<int>(std::ranges::count(log.Messages(), message));
    }
    std::vector<int> RideKeys() const {
        return {keys::CurScore.Get(), static_cast<int>(keys::Distance.Get()),
                keys::CloseOvertakes.Get()};
    }
    /// Every setting as text, to see that nothing changed.
    static std::vector<std::string> Settings() {
        std::vector<std::string> all;
        for (const auto& entry : engine::SettingsStore::Current().All()) {
            std::string value = std::visit(
                [](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                        return v;
                    else
                        return std::to_string(v);
                },
                entry.value);
            all.push_back(entry.key + "=" + value);
        }
        return all;
    }

    fs::path folder;
};

TEST_F(GameServicesTest, ThePauseMenusBannerShowsOnlyWhileTheSwitchAllowsIt) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        MakeServices(allowed, false);
        engine::LogCapture log;
        Start();
        EXPECT_FALSE(Shown("HouseBanner")) << "never during a ride";
        Seconds(0.5f);
        Click("PauseBtn");
        EXPECT_EQ(Shown("HouseBanner"), allowed);
        EXPECT_EQ(Logged(log, "ShowBanner() Admob isn't allowed"), allowed ? 0 : 1);
        EXPECT_EQ(Logged(log, "Show Admob banner"), allowed ? 1 : 0);
        Click("ResumeBtn");
        EXPECT_FALSE(Shown("HouseBanner"));
        Click("PauseBtn");
        Click("ReloadBtn");
        EXPECT_FALSE(Shown("HouseBanner")) << "it goes with the pause menu";
        ASSERT_TRUE(WaitForReload(13.0f));
        EXPECT_FALSE(Shown("HouseBanner"));
        DropServices();
    }
}

TEST_F(GameServicesTest, LeavingARideWithNoAdReadyLoadsTheMainMenuAtOnce) {
    MakeServices(false, false);
    Start();
    Seconds(0.5f);
    Click("ShowBackToMainMenuPopupBtn");
    Click("BackToMainMenuPopupYesBtn");
    engine.RunFrame(kFrame);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(GameServicesTest, LeavingARideWithAnAdReadyShowsItOverTheRideHeldStillThenTheMenu) {
    for (const char* way : {"popup", "back key"}) {
        SCOPED_TRACE(way);
        MakeServices(false, true);
        Start();
        Seconds(0.5f);
        if (std::string(way) == "popup") {
            Click("ShowBackToMainMenuPopupBtn");
            Click("BackToMainMenuPopupYesBtn");
        } else {
            Tap("AC Back");
        }
        engine.RunFrame(kFrame);
        ASSERT_TRUE(Shown("HouseInterstitial"));
        EXPECT_FALSE(Shown("GoToMainMenuPopup")) << "answered";
        EXPECT_EQ(rider->CurrentGameState, GameState::Pause);
        const float z = rider->transform().position().z;
        Seconds(2.5f);
        EXPECT_EQ(rider->transform().position().z, z) << "the ride holds still behind the ad";
        EXPECT_FALSE(Shown("HouseAdCloseBtn"));
        Tap("Escape");
        EXPECT_EQ(rider->CurrentGameState, GameState::Pause) << "Escape does not resume under it";
        Seconds(0.6f);
        EXPECT_EQ(ActiveScene(), "Game");
        Click("HouseAdCloseBtn");
        engine.RunFrame(kFrame);
        EXPECT_EQ(ActiveScene(), "MainMenu");
        DropServices();
    }
}

TEST_F(GameServicesTest, AVideoContinueSkippedLeavesTheScreenAsItWasAndWatchedContinuesTheRide) {
    MakeServices(false, true);
    Start();
    CrashAndCount(1234, 5000.0f, 0.0f, 3);
    CloseTheInterstitial();
    const int money = keys::TotalMoney.Get();
    engine::LogCapture log;
    Click("SaveMeFreeButton");
    engine.RunFrame(kFrame);
    ASSERT_TRUE(Shown("HouseRewardedVideo"));
    Seconds(2.0f);
    Click("HouseAdSkipBtn");
    Seconds(4.0f);
    EXPECT_EQ(Logged(log, "The ad was skipped before reaching the end."), 1);
    EXPECT_FALSE(Shown("HouseRewardedVideo"));
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_TRUE(Shown("GameOverMenu"));
    EXPECT_FALSE(gameOver->IsLeaving());
    EXPECT_FALSE(Shown("NoAvailableVideoBlock"));
    EXPECT_EQ(RideKeys(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(keys::TotalMoney.Get(), money);

    Click("SaveMeFreeButton");
    Seconds(4.5f);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_TRUE(Shown("GameOverMenu")) << "not before the video's end";
    ASSERT_TRUE(WaitForReload(1.0f));
    EXPECT_EQ(Logged(log, "The ad was successfully shown."), 1);
    EXPECT_EQ(score->CurrentPlayerScore, 1234) << "the ride goes on from the crashed one";
    EXPECT_FLOAT_EQ(score->Distance, 5000.0f);
    EXPECT_EQ(keys::TotalMoney.Get(), money) << "free, and the crashed ride is not paid";
}

TEST_F(GameServicesTest, AVideoTheSwitchKeepsOffGetsTheNoVideoMessage) {
    MakeServices(false, false);  // the mobile ads' video is loaded, but not allowed
    Start();
    ASSERT_TRUE(AdMobController::Instance->isRewardedVideoReady());
    CrashAndCount(400);
    Click("SaveMeFreeButton");
    EXPECT_TRUE(Shown("NoAvailableVideoBlock"));
    EXPECT_FALSE(Shown("HouseRewardedVideo"));
}

TEST_F(GameServicesTest, TheVideoAdsGiveTheGameOverInterstitialInEvenDrawsWithTheSwitchOff) {
    MakeServices(false, true);
    int shown = 0;
    int notShown = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        Start();
        Crash(100);
        Seconds(1.8f);
        ASSERT_TRUE(Shown("GameOverMenu"));
        const int ran = hud->gameOverMenu->GetComponent<GameOverInterstitial>()->ran;
        const bool card = Shown("HouseInterstitial");
        EXPECT_EQ(card, ran % 2 == 0) << ran;
        (card ? shown : notShown)++;
        if (card) {
            Seconds(3.2f);
            Click("HouseAdCloseBtn");
            engine.RunFrame(kFrame);
            EXPECT_FALSE(Shown("HouseInterstitial"));
            EXPECT_TRUE(Shown("GameOverMenu")) << "the results stay";
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(notShown, 0);
}

TEST_F(GameServicesTest, TheLeaderboardOpensOverTheResultsWithTheNewBestMarkedAndChangesNothing) {
    MakeServices(false, false);
    Start();
    CrashAndCount(1234, 5000.0f);
    ASSERT_EQ(keys::BestScore_OneWay.Get(), 1234);
    const std::vector<std::string> before = Settings();
    const GameState state = rider->CurrentGameState;
    Click("ShowLeaderboard");
    engine.RunFrame(kFrame);
    ASSERT_TRUE(Shown("LeaderboardPanel"));
    auto* panel =
        engine::GameObject::Find("LeaderboardPanel")->GetComponent<content::LeaderboardPanel>();
    EXPECT_EQ(panel->modeLbl->text, "ONE-WAY TRAFFIC");
    EXPECT_FALSE(Shown("LeaderboardTabs")) << "the mode's board only";
    EXPECT_EQ(panel->rows[0].cells[1]->text, "1234");
    EXPECT_EQ(panel->rows[0].cells[2]->text, "5.0 km");
    EXPECT_EQ(panel->rows[0].cells[3]->text, "Sisuku DR200S");
    EXPECT_TRUE(panel->rows[0].marker->gameObject().activeSelf()) << "the newest entry";
    EXPECT_FALSE(panel->rows[1].object->activeSelf());
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(rider->CurrentGameState, state);

    Tap("AC Back");
    EXPECT_FALSE(Shown("LeaderboardPanel"));
    EXPECT_EQ(ActiveScene(), "Game") << "the back key closed the panel, not the screen";
    EXPECT_TRUE(Shown("GameOverMenu"));
    EXPECT_FALSE(gameOver->IsLeaving());
    EXPECT_EQ(Settings(), before);
}

}  // namespace
}  // namespace game
