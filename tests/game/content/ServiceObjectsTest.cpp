// The services' objects as the start-up chain and the main menu make them: each once, kept
// through every scene; and the play-time tracker, made by the first main menu, logging at the
// program's end the time since that menu, once however often the menu loads.

#include "game/content/services/ServiceObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/content/services/HouseAdLooks.h"
#include "game/core/SettingsKeys.h"
#include "game/services/AdMobController.h"
#include "game/services/RemoteConfigCtrl.h"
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

}  // namespace
}  // namespace game::content
