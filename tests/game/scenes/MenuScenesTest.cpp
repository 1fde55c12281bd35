// The start-up chain and the main menu as the program runs them, with the real content: the
// chain reaches the menu at 5.8 s with the save file's keeper made on the way; every object a
// script names is in the menu; a player's way through it by clicks (the garage's refusal and
// purchase, a locked location, the ride through the preloader) and by the keys and the pad.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlatformInput.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/ScriptHook.h"
#include "game/content/menu/MainMenu.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/MainMenuUIController.h"
#include "game/ride/PlayerControls.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/StartUpScene.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MenuScenesTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    MenuScenesTest() {
        std::filesystem::create_directories(folder_);
        engine::SetPersistentDataPath(folder_);
        RegisterStartUpScene();
        RegisterSplashScene();
        RegisterMainMenuScene();
        RegisterGameScene();
    }
    ~MenuScenesTest() override {
        engine::SetPersistentDataPath({});
        std::filesystem::remove_all(folder_);
    }

    void LoadMenu() {
        CreateStartUpServices();
        engine.LoadSceneNow(kMainMenuSceneName);
        RunSeconds(0.5f);
        menu = engine::GameObject::Find(object_name::MainMenuController)
                   ->GetComponent<MainMenuUIController>();
    }
    void RunSeconds(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) engine.RunFrame(kFrame);
    }
    /// Script lines played from now on, each at now + its offset.
    void Play(const std::vector<std::pair<double, std::string>>& lines) {
        std::string text;
        for (const auto& [dt, fields] : lines)
            text += "{\"t\": " + std::to_string(engine::Time::unscaledTime() + dt) + ", " + fields +
                    "}\n";
        const engine::InputScript script = engine::InputScript::Parse(text);
        ASSERT_TRUE(script.ok()) << script.error();
        engine::ui::InstallScriptHook(input->PlayScript(script));
    }
    void Click(const std::string& object) {
        Play({{0.0, "\"click\": \"" + object + "\""}});
        RunSeconds(0.3f);
    }
    void Tap(const std::string& key) {
        Play({{0.0, "\"key\": \"" + key + "\", \"down\": true"},
              {0.05, "\"key\": \"" + key + "\", \"down\": false"}});
        RunSeconds(0.3f);
    }
    bool Showing(const std::string& name) const {
        return engine::GameObject::Find(name) != nullptr;
    }

    MainMenuUIController* menu = nullptr;

  private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("tiltride-menu-scenes-" + std::to_string(::getpid()));
};

/// Every object of the tree, hidden ones too.
void Collect(engine::Transform& t, std::vector<std::string>& names) {
    names.push_back(t.gameObject().name);
    for (engine::Transform* child : t.children()) Collect(*child, names);
}

TEST_F(MenuScenesTest, TheChainReachesTheMenuAt5_8sWithTheSaveFileOnTheWay) {
    engine.LoadSceneNow(kStartUpSceneName);
    engine.RunFrame(kFrame);
    engine.RunFrame(kFrame);
    ASSERT_EQ(engine.activeScene().name(), "Splash");
    EXPECT_NE(engine::GameObject::Find(object_name::SaveFileKeeper), nullptr)
        << "the keeper survives into the splash";
    const float start = engine::Time::time();
    while (engine.activeScene().name() != "MainMenu" && engine::Time::time() - start < 10.0f)
        engine.RunFrame(kFrame);
    EXPECT_NEAR(engine::Time::time() - start, 5.8f, 0.05f);
    EXPECT_NE(engine::GameObject::Find(object_name::SaveFileKeeper), nullptr);
    EXPECT_EQ(keys::IsDesertUnlocked.Get(), 1) << "the save file opened the desert";
}

TEST_F(MenuScenesTest, EveryObjectAScriptNamesIsInTheMenuOnce) {
    LoadMenu();
    std::vector<std::string> names;
    Collect(engine::GameObject::Find(content::kMainMenuUiName)->transform(), names);
    const std::multiset<std::string> all(names.begin(), names.end());
    for (const char* name : {"MainMenuPanel",
                             "PlayBtn",
                             "GarageBtn",
                             "SettingsBtn",
                             "InfoBtn",
                             "PrivacyBtn",
                             "QuitBtn",
                             "LocationsMenuPanel",
                             "OneWayModeBtn",
                             "TwoWayModeBtn",
                             "PolicePursuitModeBtn",
                             "TimeTrialModeBtn",
                             "HighwayModeBtn",
                             "DesertModeBtn",
                             "CityModeBtn",
                             "UnlockDesertModeBtn",
                             "UnlockCityModeBtn",
                             "ChallengesBtn",
                             "ChallengesCloseBtn",
                             "StartGameBtn",
                             "LocationsBackBtn",
                             "GaragePanel",
                             "PreviousBikeBtn",
                             "NextBikeBtn",
                             "BuyBMW1100RBtn",
                             "BuyYamahaYZF750RBtn",
                             "BuyHarleyDavidsonNRBtn",
                             "RideFromGarageBtn",
                             "GarageBackBtn",
                             "YouNeedMoreMoneyBlock",
                             "SettingsMenuPanel",
                             "LowGraphicsBtn",
                             "MediumGraphicsBtn",
                             "HighGraphicsBtn",
                             "ShowSunLensFlareCheckbox",
                             "MusicSlider",
                             "MusicDownBtn",
                             "MusicUpBtn",
                             "SoundSlider",
                             "SoundDownBtn",
                             "SoundUpBtn",
                             "SettingsBackBtn",
                             "InfoPagePanel",
                             "InfoPrivacyBtn",
                             "InfoBackBtn",
                             "PrivacyPolicyPagePanel",
                             "PrivacyScrollBar",
                             "PrivacyScrollUpBtn",
                             "PrivacyScrollDownBtn",
                             "PrivacyBackBtn",
                             "RateUsPanel",
                             "RateUsBtn",
                             "NotNowRateUsBtn",
                             "PreloaderPanel"})
        EXPECT_EQ(all.count(name), 1u) << name;
}

TEST_F(MenuScenesTest, TheGarageRefusesTooLittleMoneyAndSellsForEnough) {
    LoadMenu();
    Click("GarageBtn");
    ASSERT_TRUE(menu->isGaragePageActive);
    Click("NextBikeBtn");
    EXPECT_EQ(menu->curBikesNum, 2);
    EXPECT_TRUE(Showing("BuyBMW1100RBtn"));
    EXPECT_FALSE(Showing("RideFromGarageBtn"));
    Click("BuyBMW1100RBtn");
    EXPECT_EQ(keys::TotalMoney.Get(), 3500) << "3500 is too little for 5000";
    EXPECT_TRUE(Showing("YouNeedMoreMoneyBlock"));
    RunSeconds(3.0f);
    EXPECT_FALSE(Showing("YouNeedMoreMoneyBlock")) << "the message fades out by itself";

    keys::TotalMoney.Set(5200);
    Click("BuyBMW1100RBtn");
    EXPECT_EQ(keys::TotalMoney.Get(), 200);
    EXPECT_EQ(keys::MotorbikeName.Get(), "BMW1100R");
    ASSERT_TRUE(Showing("RideFromGarageBtn"));
    Click("RideFromGarageBtn");
    EXPECT_TRUE(Showing("PreloaderPanel"));
    RunSeconds(2.5f);
    ASSERT_EQ(engine.activeScene().name(), "Game");
    engine::GameObject* player = engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->transform().Find("BikeAndCamera"), nullptr);
    EXPECT_NE(engine::GameObject::Find(object_name::SaveFileKeeper), nullptr);
}

TEST_F(MenuScenesTest, ALockedLocationRefusesUntilItIsBought) {
    keys::TotalMoney.Set(12000);
    LoadMenu();
    Click("PlayBtn");
    ASSERT_TRUE(menu->isLocationsMenuActive);
    Click("CityModeBtn");
    EXPECT_EQ(keys::CurLocationMode.Get(), "Highway");
    Click("DesertModeBtn");
    EXPECT_EQ(keys::CurLocationMode.Get(), "Desert") << "the save file opened the desert";
    Click("UnlockCityModeBtn");
    EXPECT_EQ(keys::TotalMoney.Get(), 0);
    Click("CityModeBtn");
    EXPECT_EQ(keys::CurLocationMode.Get(), "City");
    Click("TimeTrialModeBtn");
    EXPECT_EQ(keys::CurGamenMode.Get(), "TimeTrialMode");
}

TEST_F(MenuScenesTest, TheKeysAndThePadWorkThePages) {
    LoadMenu();
    Tap("Return");
    EXPECT_TRUE(menu->isLocationsMenuActive) << "the ride button has the focus at first";
    Tap("Gamepad B");
    EXPECT_TRUE(menu->isMainMenuActive);
    Tap("Down");
    Tap("Gamepad A");
    RunSeconds(0.2f);
    EXPECT_TRUE(menu->isGaragePageActive) << "down from the ride button is the garage";
    Tap("Escape");
    EXPECT_TRUE(menu->isMainMenuActive);
    EXPECT_FALSE(engine.quitRequested());
    Tap("Escape");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MenuScenesTest, TheSettingsOpenTheControlsPageAndStepTheRenderScale) {
    LoadMenu();
    Click("SettingsBtn");
    ASSERT_TRUE(menu->isSettingsMenuActive);
    Click("ControlsBtn");
    EXPECT_TRUE(Showing("ControlsPanel"));
    Tap("Escape");
    EXPECT_FALSE(Showing("ControlsPanel"));
    EXPECT_TRUE(menu->isSettingsMenuActive) << "Escape closed the Controls page only";

    for (int expected : {100, 90, 80}) {
        Click("RenderScaleBtn");
        EXPECT_EQ(keys::RenderScale.Get(), expected);
        EXPECT_EQ(engine::render::QualitySettings::renderScale(), expected);
    }
    for (int i = 0; i < 4; ++i) Click("RenderScaleBtn");
    EXPECT_EQ(keys::RenderScale.Get(), 0) << "after 50% comes automatic again";
    EXPECT_EQ(engine::render::QualitySettings::renderScale(),
              engine::render::QualitySettings::kAutoRenderScale);
}

}  // namespace
}  // namespace game
