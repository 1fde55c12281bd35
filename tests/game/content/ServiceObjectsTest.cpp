// The services' objects as the start-up chain and the main menu make them: each once, kept
// through every scene; and the play-time tracker, made by the first main menu, logging at the
// program's end the time since that menu, once however often the menu loads.

#include "game/content/services/ServiceObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/content/services/HouseAdLooks.h"
#include "game/content/services/LeaderboardPanel.h"
#include "game/content/services/LeaderboardPanelLook.h"
#include "game/core/SettingsKeys.h"
#include "game/services/AdMobController.h"
#include "game/services/LeaderBoardButton.h"
#include "game/services/LocalLeaderboard.h"
#include "game/services/RemoteConfigCtrl.h"
#include "game/services/ShowLeaderBoardButtons.h"
#include "game/services/my_GooglePlayServices.h"
#include "tests/support/HeadlessGame.h"

namespace game::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kTrackedPrefix = "Tracked time was sent: ";

class ServiceObjectsTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    ServiceObjectsTest() {
        engine::SceneManager::Register("StartUp", 0,
                                       [](engine::Scene&) { CreateServiceObjects(); });
        engine::SceneManager::Register("MainMenu", 1,
                                       [](engine::Scene&) { AddMainMenuServices(); });
        engine::SceneManager::Register("Game", 2, [](engine::Scene&) {});
    }
    void Seconds(float seconds) {
        engine.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
    }
    static std::vector<std::string> Tracked(const engine::LogCapture& log) {
        std::vector<std::string> lines;
        for (const std::string& message : log.Messages())
            if (message.starts_with(kTrackedPrefix)) lines.push_back(message);
        return lines;
    }
};

TEST_F(ServiceObjectsTest, TheStartUpMakesEachServiceOnceAndKeepsItThroughEveryScene) {
    engine.LoadSceneNow("StartUp");
    engine.RunFrame(kFrame);
    const std::vector<const char*> names{"RemoteConfigCtrl",   "_AdMobController",
                                         "InternetConnection", "my_GPServicesController",
                                         "ImageAdsManager",    "VideoAdsManager"};
    std::vector<engine::GameObject*> made;
    for (const char* name : names) {
        made.push_back(engine::GameObject::Find(name));
        EXPECT_NE(made.back(), nullptr) << name;
    }
    EXPECT_NE(my_GooglePlayServices::FindOn("my_GooglePlayServices"), nullptr);
    EXPECT_EQ(my_GooglePlayServices::FindOn("my_GPServicesController"),
              my_GooglePlayServices::FindOn("my_GooglePlayServices"))
        << "one front end under both names";
    AdMobController* ads = AdMobController::Instance;
    ASSERT_EQ(AdMobController::Find(), ads);
    EXPECT_TRUE(ads->mobileAds && ads->videoAds) << "it found both services";

    engine.LoadSceneNow("Game");
    engine.RunFrame(kFrame);
    engine.LoadSceneNow("StartUp");  // the chain from the top again: nothing new
    engine.RunFrame(kFrame);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(engine::GameObject::Find(names[i]), made[i]) << names[i];
    EXPECT_EQ(AdMobController::Instance, ads);
    EXPECT_NE(RemoteConfigCtrl::Instance, nullptr);
    EXPECT_EQ(engine::GameObject::Find(kHouseBannerName), nullptr) << "no banner at start";
}

TEST_F(ServiceObjectsTest, QuittingInTheGameLogsTheTimeSinceTheFirstMainMenuOnce) {
    keys::StartGameTime.Set(500.0f);  // an earlier run's
    engine::LogCapture log;
    engine.LoadSceneNow("StartUp");
    Seconds(1.0f);
    engine.LoadSceneNow("MainMenu");
    Seconds(0.1f);
    const float menuStart = keys::StartGameTime.Get();
    EXPECT_NEAR(menuStart, 1.0f, 0.05f);
    EXPECT_EQ(std::ranges::count(log.Messages(), "****Start Tracking on Awake****"), 1);
    Seconds(2.0f);
    engine.LoadSceneNow("Game");
    Seconds(3.0f);
    engine.LoadSceneNow("MainMenu");  // a second menu makes no second tracker
    Seconds(1.0f);
    engine.LoadSceneNow("Game");
    Seconds(1.0f);
    engine.NotifyApplicationQuit();
    const std::vector<std::string> lines = Tracked(log);
    ASSERT_EQ(lines.size(), 1u);
    const float logged = std::stof(lines[0].substr(std::string(kTrackedPrefix).size()));
    EXPECT_NEAR(logged, engine::Time::time() - menuStart, 0.01f);
    EXPECT_NEAR(logged, 7.1f, 0.1f);
}

TEST_F(ServiceObjectsTest, ATrackerThatNeverSawTheMenuCountsFromTheStartNotAnEarlierRun) {
    keys::StartGameTime.Set(500.0f);
    engine.LoadSceneNow("Game");
    AddMainMenuServices();
    Seconds(2.0f);
    engine::LogCapture log;
    engine.NotifyApplicationQuit();
    const std::vector<std::string> lines = Tracked(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(std::stof(lines[0].substr(std::string(kTrackedPrefix).size())), 2.0f, 0.05f);
    EXPECT_EQ(keys::StartGameTime.Get(), 500.0f) << "only a menu's start is noted";
}

TEST_F(ServiceObjectsTest, EveryLeaderboardButtonOpensTheBoardAndTheMenusOpensEveryModesTabs) {
    engine.LoadSceneNow("StartUp");
    engine.RunFrame(kFrame);
    engine.LoadSceneNow("MainMenu");
    auto* first = engine::GameObject::Create("LeaderboardBtn")->AddComponent<LeaderBoardButton>();
    auto* second =
        engine::GameObject::Create("LeaderboardBtn2")->AddComponent<ShowLeaderBoardButtons>();
    engine.RunFrame(kFrame);
    my_GooglePlayServices* front = my_GooglePlayServices::FindOn("my_GooglePlayServices");
    ASSERT_EQ(first->googlePlayServicesScr, front);
    ASSERT_EQ(second->GPServicesScr, front);
    const std::function<void()> presses[] = {[first] { first->ShowLeaderboard(); },
                                             [second] { second->SHOWLEADERBOARD(); }};
    for (const auto& press : presses) {
        press();
        engine.RunFrame(kFrame);
        EXPECT_TRUE(front->IsLeaderboardOpen());
        EXPECT_NE(engine::GameObject::Find(kLeaderboardPanelName), nullptr);
        EXPECT_EQ(engine::GameObject::Find("LeaderboardTabs"), nullptr) << "one mode's board";
        front->CloseLeaderboard();
        EXPECT_FALSE(front->IsLeaderboardOpen()) << "closed at once";
        engine.RunFrame(kFrame);
        EXPECT_EQ(engine::GameObject::Find(kLeaderboardPanelName), nullptr);
    }

    keys::CurGamenMode.Set("TimeTrialMode");
    front->ShowLeaderboardsUI();
    engine.RunFrame(kFrame);
    auto* panel = engine::GameObject::Find(kLeaderboardPanelName)->GetComponent<LeaderboardPanel>();
    ASSERT_NE(engine::GameObject::Find("LeaderboardTabs"), nullptr);
    EXPECT_EQ(panel->modeLbl->text, "TIME TRIAL") << "opening on the mode chosen";
    EXPECT_TRUE(panel->emptyLbl->gameObject().activeSelf());
    LocalLeaderboard::Save(1, {{777, 3000.0f, "BMW1100R", "Desert", "2026-12-24"}});
    engine::GameObject::Find(kLeaderboardTabNames[1])
        ->GetComponent<engine::ui::Button>()
        ->OnClick();
    EXPECT_EQ(panel->modeLbl->text, "TWO-WAY TRAFFIC");
    EXPECT_FALSE(panel->emptyLbl->gameObject().activeSelf());
    EXPECT_EQ(panel->rows[0].cells[1]->text, "777");
    EXPECT_EQ(panel->rows[0].cells[3]->text, "BWM 1100 R");
    EXPECT_FALSE(panel->rows[0].marker->gameObject().activeSelf()) << "not this run's";
}

}  // namespace
}  // namespace game::content
