// The main menu over a store: the first start's values, the rate prompt's timing, the
// garage's stepping, ownership and buying, the graphics and sun flare options, the location
// choice, the pages and the back key.

#include "game/menu/MainMenuUIController.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenPlayer.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/MainMenuBtnsScript.h"

namespace game {
namespace {

using engine::render::QualitySettings;

class MainMenuUIControllerTest : public testing::Test, protected MenuFixture {
  protected:
    /// Which of the three graphics options are ticked, low to high.
    std::vector<bool> GraphicsTicks() const {
        return {menu->lowVideoSettingsCheckbox->value(), menu->mediumVideoSettingsCheckbox->value(),
                menu->highVideoSettingsCheckbox->value()};
    }
    bool FlareRowShows() const { return menu->showSunLensFlareGO->activeSelf(); }
    bool PromptShows() const { return menu->rateUsPanel_GO->activeSelf(); }
};

TEST_F(MainMenuUIControllerTest, FirstStartWritesTheFirstRunValuesAndShowsTheFreeBike) {
    QualitySettings::SetQualityLevel(2);
    LoadMenu();
    EXPECT_EQ(keys::TotalMoney.Get(), 3500);
    EXPECT_EQ(keys::IsSuzukiDR200SAlreadyBought.Get(), 1);
    EXPECT_EQ(keys::GraphicsSettings.Get(), 1);
    EXPECT_EQ(GraphicsTicks(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(FlareRowShows());
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "a missing setting leaves the level";
    EXPECT_FLOAT_EQ(keys::MusicSettings.Get(), 1.0f);
    EXPECT_FLOAT_EQ(keys::SoundVolSettings.Get(), 1.0f);
    EXPECT_FLOAT_EQ(musicSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(keys::CurGamenMode.Get(), "OneWayMode");
    EXPECT_EQ(keys::CurLocationMode.Get(), "Highway");
    EXPECT_EQ(keys::MotorbikeName.Get(), "SUZUKIDR200S");
    EXPECT_TRUE(menu->oneWayModeChooseSprite->activeSelf());
    EXPECT_TRUE(menu->highwayLocationChooseSprite->activeSelf());
    EXPECT_EQ(ModelOnShow(), "Showcase_SUZUKIDR200S");
    EXPECT_EQ(menu->curBikesNum, 1);
    EXPECT_EQ(menu->bikeNameGarageLbl->text, "Sisuku DR200S");
    EXPECT_EQ(menu->bikePriceGarageLbl->text, "$2000");
    EXPECT_EQ(menu->totalMoneyMainMenuLabel->text, "$ 3500");
    EXPECT_EQ(menu->totalMoneyGarageLabel->text, "$ 3500");
    EXPECT_EQ(keys::NumOfPlayings.Get(), 1);
    EXPECT_EQ(keys::NextRateUsPopupShowing.Get(), 4);
    EXPECT_FALSE(PromptShows());
    EXPECT_TRUE(menu->isMainMenuActive);
    for (engine::GameObject* page :
         {menu->locationsMenuPanel, menu->settingsMenuPanel, menu->infoPagePanel,
          menu->privacyPolicyPagePanel, menu->garagePanel})
        EXPECT_FALSE(page->activeSelf()) << page->name;
}

TEST_F(MainMenuUIControllerTest, TheRatePromptFirstShowsAtTheFifthStart) {
    std::vector<bool> shown;
    for (int start = 1; start <= 5; ++start) {
        LoadMenu();
        shown.push_back(PromptShows());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(MainMenuUIControllerTest, AfterEachNotNowThePromptWaitsThreeToSevenStarts) {
    engine::Random::Seed(3);
    std::set<int> waits;
    int lastShown = 0;
    for (int start = 1; start <= 400; ++start) {
        LoadMenu();
        if (!PromptShows()) continue;
        if (lastShown > 0) waits.insert(start - lastShown);
        lastShown = start;
        buttons->NotNowRateUsBtn();
        EXPECT_FALSE(PromptShows());
    }
    EXPECT_EQ(waits, (std::set<int>{3, 4, 5, 6, 7}));
}

TEST_F(MainMenuUIControllerTest, OnceFollowedThePromptNeverShowsAgain) {
    for (int start = 1; start <= 5; ++start) LoadMenu();
    ASSERT_TRUE(PromptShows());
    buttons->RateUsBtn();
    EXPECT_FALSE(PromptShows());
    EXPECT_EQ(keys::RateUsWasPressed.Get(), 1);
    for (int start = 6; start <= 30; ++start) {
        LoadMenu();
        EXPECT_FALSE(PromptShows()) << "start " << start;
    }
}

TEST_F(MainMenuUIControllerTest, WithoutTheGamesStorePageThereIsNoPromptButStartsAreCounted) {
    rateUsLink.clear();
    for (int start = 1; start <= 6; ++start) {
        LoadMenu();
        EXPECT_FALSE(PromptShows()) << "start " << start;
    }
    EXPECT_EQ(keys::NumOfPlayings.Get(), 6);
}

TEST_F(MainMenuUIControllerTest, GarageSteppingWrapsBothWays) {
    struct Step {
        int from;
        bool forward;
        int to;
        const char* model;
    };
    const Step steps[] = {{4, true, 1, "Showcase_SUZUKIDR200S"},
                          {1, false, 4, "Showcase_HarleyDavidsonNR"},
                          {2, true, 3, "Showcase_YamahaYZF750R"},
                          {2, false, 1, "Showcase_SUZUKIDR200S"}};
    LoadMenu();
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.from) + (step.forward ? " forward" : " back"));
        menu->curBikesNum = step.from;
        engine::LogCapture log;
        step.forward ? menu->ChooseNextBike() : menu->ChoosePreviousBike();
        EXPECT_EQ(menu->curBikesNum, step.to);
        EXPECT_EQ(ModelOnShow(), step.model);
        EXPECT_EQ(
            log.Messages(),
            std::vector<std::string>{"curBikesNum: " + std::to_string(step.to) + ", SUZUKIDR200S"});
    }
}

TEST_F(MainMenuUIControllerTest, OwnershipIsTheKeysExistenceNotItsValue) {
    LoadMenu();
    menu->ChooseMotorbike("BMW1100R");
    EXPECT_TRUE(menu->buyBMW1100RBlock_GO->activeSelf());
    EXPECT_FALSE(menu->playBtnFromGarage_GO->activeSelf());
    EXPECT_EQ(keys::MotorbikeName.Get(), "SUZUKIDR200S") << "the last owned stays chosen";
    EXPECT_EQ(menu->bikeNameGarageLbl->text, "BWM 1100 R");
    EXPECT_EQ(menu->bikePriceGarageLbl->text, "$5000");
    EXPECT_EQ(menu->bikePowerGarageLbl->text, "55");
    EXPECT_FLOAT_EQ(menu->bikeHandligGarageSprite->fillAmount, 0.65f);

    keys::IsBMW1100RAlreadyBought.Set(0);
    menu->ChooseMotorbike("BMW1100R");
    EXPECT_FALSE(menu->buyBMW1100RBlock_GO->activeSelf());
    EXPECT_TRUE(menu->playBtnFromGarage_GO->activeSelf());
    EXPECT_EQ(keys::MotorbikeName.Get(), "BMW1100R");
}

TEST_F(MainMenuUIControllerTest, AStoredUnknownBikeShowsTheFreeOne) {
    keys::MotorbikeName.Set("Vespa");
    LoadMenu();
    EXPECT_EQ(ModelOnShow(), "Showcase_SUZUKIDR200S");
    EXPECT_EQ(keys::MotorbikeName.Get(), "SUZUKIDR200S");
    EXPECT_EQ(menu->curBikesNum, 1);
}

TEST_F(MainMenuUIControllerTest, BuyingNeedsAtLeastThePrice) {
    struct Case {
        int money;
        bool bought;
        int moneyAfter;
    };
    for (const Case& c : {Case{5000, true, 0}, Case{4999, false, 4999}, Case{3500, false, 3500},
                          Case{8000, true, 3000}}) {
        SCOPED_TRACE(c.money);
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        keys::TotalMoney.Set(c.money);
        LoadMenu();
        menu->ShowGarageMenu();
        menu->ChooseNextBike();
        buttons->BuyBMW1100R();
        EXPECT_EQ(keys::TotalMoney.Get(), c.moneyAfter);
        EXPECT_EQ(keys::IsBMW1100RAlreadyBought.Exists(), c.bought);
        EXPECT_EQ(keys::MotorbikeName.Get(), c.bought ? "BMW1100R" : "SUZUKIDR200S");
        EXPECT_EQ(menu->playBtnFromGarage_GO->activeSelf(), c.bought);
        EXPECT_EQ(menu->buyBMW1100RBlock_GO->activeSelf(), !c.bought);
        EXPECT_EQ(Showing("NeedMoreMoney"), !c.bought);
    }
}

TEST_F(MainMenuUIControllerTest, AnOwnedBikeIsNotSoldTwice) {
    keys::TotalMoney.Set(20000);
    LoadMenu();
    menu->BuyMotorbike("YamahaYZF750R");
    ASSERT_EQ(keys::TotalMoney.Get(), 12500);
    menu->BuyMotorbike("YamahaYZF750R");
    EXPECT_EQ(keys::TotalMoney.Get(), 12500);
}

TEST_F(MainMenuUIControllerTest, OnlyTheThreeBikesForSaleCanBeBought) {
    keys::TotalMoney.Set(20000);
    LoadMenu();
    for (const char* name : {"SUZUKIDR200S", "Vespa", "bmw1100r"}) {
        engine::LogCapture log;
        menu->BuyMotorbike(name);
        EXPECT_EQ(log.Messages(), std::vector<std::string>{"oopssss!"}) << name;
    }
    EXPECT_EQ(keys::TotalMoney.Get(), 20000);
}

TEST_F(MainMenuUIControllerTest, TheNotEnoughMoneyMessageIsNotStartedOverWhileItPlays) {
    LoadMenu();
    menu->ShowGarageMenu();
    menu->BuyMotorbike("HarleyDavidsonNR");
    RunSeconds(1.0f);
    const float halfway = moneyMessageTween->factor();
    ASSERT_GT(halfway, 0.4f);
    menu->BuyMotorbike("HarleyDavidsonNR");
    RunFrame();
    EXPECT_GT(moneyMessageTween->factor(), halfway) << "it plays on, not from the start";
    RunSeconds(1.2f);
    EXPECT_FALSE(Showing("NeedMoreMoney")) << "it ends on time";
    menu->BuyMotorbike("HarleyDavidsonNR");
    RunFrame();
    EXPECT_TRUE(Showing("NeedMoreMoney")) << "and plays again on the next refusal";
    EXPECT_LT(moneyMessageTween->factor(), 0.1f);
}

TEST_F(MainMenuUIControllerTest, TheStoredGraphicsLevelSetsTheQualityAndTheOptions) {
    struct Case {
        std::optional<int> stored;
        int levelAfter;  ///< from level 1 before the menu
        std::vector<bool> ticks;
        bool flareRow;
        int storedAfter;
    };
    const Case cases[] = {
        {0, 0, {true, false, false}, false, 0},
        {1, 1, {false, true, false}, false, 1},
        {2, 2, {false, false, true}, true, 2},
        {7, 1, {false, false, false}, false, 7},
        {std::nullopt, 1, {false, true, false}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        if (c.stored) keys::GraphicsSettings.Set(*c.stored);
        QualitySettings::SetQualityLevel(1);
        LoadMenu();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.levelAfter);
        EXPECT_EQ(GraphicsTicks(), c.ticks);
        EXPECT_EQ(FlareRowShows(), c.flareRow);
        EXPECT_EQ(keys::GraphicsSettings.Get(), c.storedAfter);
    }
}

TEST_F(MainMenuUIControllerTest, ChoosingAGraphicsOptionStoresItAndSetsTheLevelAtOnce) {
    LoadMenu();
    buttons->SetHighGraphicsSettings();
    EXPECT_EQ(keys::GraphicsSettings.Get(), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(GraphicsTicks(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(FlareRowShows());
    buttons->SetLowGraphicsSettings();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(GraphicsTicks(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(FlareRowShows());
}

TEST_F(MainMenuUIControllerTest, TheSunFlareOptionIsATwoWaySwitchAtHighQualityOnly) {
    keys::GraphicsSettings.Set(2);
    LoadMenu();
    ASSERT_FALSE(keys::ShowSunLensFlare.Exists());
    buttons->SetSunLensFlareSettings();
    EXPECT_EQ(keys::ShowSunLensFlare.Get(), 1);
    EXPECT_TRUE(menu->showSunLensFlareCheckbox->value());
    buttons->SetSunLensFlareSettings();
    EXPECT_EQ(keys::ShowSunLensFlare.Get(), 0);
    EXPECT_FALSE(menu->showSunLensFlareCheckbox->value());

    buttons->SetSunLensFlareSettings();
    buttons->SetMediumGraphicsSettings();
    EXPECT_EQ(keys::ShowSunLensFlare.Get(), 0) << "medium quality switches the flare off";
    buttons->SetSunLensFlareSettings();
    buttons->SetLowGraphicsSettings();
    EXPECT_EQ(keys::ShowSunLensFlare.Get(), 0) << "and so does low";
}

TEST_F(MainMenuUIControllerTest, ASunFlareValueOfNeitherZeroNorOneIsLeftAlone) {
    keys::GraphicsSettings.Set(2);
    keys::ShowSunLensFlare.Set(2);
    LoadMenu();
    menu->showSunLensFlareCheckbox->SetValue(true);
    buttons->SetSunLensFlareSettings();
    EXPECT_EQ(keys::ShowSunLensFlare.Get(), 2);
    EXPECT_TRUE(menu->showSunLensFlareCheckbox->value());
    menu->CheckLensFlareSettings();
    EXPECT_TRUE(menu->showSunLensFlareCheckbox->value()) << "the option is not touched";
}

TEST_F(MainMenuUIControllerTest, TheOptionChecksTheStoreWhenItShows) {
    keys::GraphicsSettings.Set(2);
    keys::ShowSunLensFlare.Set(1);
    LoadMenu();
    menu->showSunLensFlareCheckbox->SetValue(false);
    menu->ShowSettingsMenu();
    menu->showSunLensFlareGO->SetActive(false);
    menu->showSunLensFlareGO->SetActive(true);
    EXPECT_TRUE(menu->showSunLensFlareCheckbox->value());
}

TEST_F(MainMenuUIControllerTest, TheSlidersStoreAndSetTheVolumesWhileDragged) {
    LoadMenu();
    musicSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(keys::MusicSettings.Get(), 0.3f);
    EXPECT_FLOAT_EQ(music->volume, 0.3f);
    soundSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(keys::SoundVolSettings.Get(), 0.6f);
    EXPECT_FLOAT_EQ(ownSound->volume, 0.6f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.6f);
    LoadMenu();
    EXPECT_FLOAT_EQ(musicSlider->value(), 0.3f) << "the next menu start reads them back";
    EXPECT_FLOAT_EQ(music->volume, 0.3f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.6f);
}

TEST_F(MainMenuUIControllerTest, ModesAndLocationsShowOneMarkAndLockedLocationsRefuse) {
    keys::IsDesertUnlocked.Set(1);
    keys::IsCityUnlocked.Set(2);  // neither 0 nor 1: a damaged store, locked
    LoadMenu();
    buttons->ChoosePolicePursuitMode();
    EXPECT_EQ(keys::CurGamenMode.Get(), "PolicePursuitMode");
    EXPECT_TRUE(menu->policePursuitModeChooseSprite->activeSelf());
    EXPECT_FALSE(menu->oneWayModeChooseSprite->activeSelf());
    buttons->ChooseDesertModeBtn();
    EXPECT_EQ(keys::CurLocationMode.Get(), "Desert");
    buttons->ChooseCityModeBtn();
    EXPECT_EQ(keys::CurLocationMode.Get(), "Desert") << "the city is locked";
    EXPECT_TRUE(menu->desertLocationChooseSprite->activeSelf());
    EXPECT_FALSE(menu->cityLocationChooseSprite->activeSelf());
    keys::IsCityUnlocked.Set(1);
    buttons->ChooseCityModeBtn();
    EXPECT_EQ(keys::CurLocationMode.Get(), "City");
    EXPECT_FALSE(menu->desertLocationChooseSprite->activeSelf());
}

TEST_F(MainMenuUIControllerTest, StoredChoicesOutsideTheirSetsFallBack) {
    struct Case {
        const char* mode;
        const char* location;
        bool cityOpen;
        const char* modeAfter;
        const char* locationAfter;
    };
    for (const Case& c : {Case{"TimeTrialMode", "City", true, "TimeTrialMode", "City"},
                          Case{"Racing", "Moon", true, "OneWayMode", "Highway"},
                          Case{"TwoWayMode", "City", false, "TwoWayMode", "Highway"}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.location);
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        keys::CurGamenMode.Set(c.mode);
        keys::CurLocationMode.Set(c.location);
        if (c.cityOpen) keys::IsCityUnlocked.Set(1);
        LoadMenu();
        EXPECT_EQ(keys::CurGamenMode.Get(), c.modeAfter);
        EXPECT_EQ(keys::CurLocationMode.Get(), c.locationAfter);
    }
}

TEST_F(MainMenuUIControllerTest, PageButtonsSwitchAfterATenthOfASecondWithOneFlagSet) {
    LoadMenu();
    buttons->GaragesBtn();
    RunSeconds(0.05f);
    EXPECT_TRUE(menu->isMainMenuActive) << "not yet";
    RunSeconds(0.1f);
    EXPECT_TRUE(menu->isGaragePageActive);
    EXPECT_FALSE(menu->isMainMenuActive);
    EXPECT_TRUE(menu->garagePanel->activeSelf());
    EXPECT_FALSE(menu->mainMenuPanel->activeSelf());
    buttons->BackBtnToMenu();
    RunSeconds(0.15f);
    EXPECT_TRUE(menu->isMainMenuActive);
    EXPECT_FALSE(menu->isGaragePageActive);
    EXPECT_FALSE(menu->garagePanel->activeSelf());
    buttons->LocationBtn();
    EXPECT_TRUE(menu->isLocationsMenuActive) << "the locations page opens at once";
}

TEST_F(MainMenuUIControllerTest, TheGarageReopensOnTheStoredBikeWithItsRideButton) {
    LoadMenu();
    menu->ShowGarageMenu();
    menu->ChooseNextBike();  // the BMW, for sale
    ASSERT_FALSE(menu->playBtnFromGarage_GO->activeSelf());
    menu->ShowMainMenu();
    menu->ShowGarageMenu();
    EXPECT_EQ(ModelOnShow(), "Showcase_SUZUKIDR200S");
    EXPECT_FALSE(menu->buyBMW1100RBlock_GO->activeSelf());
    EXPECT_TRUE(menu->playBtnFromGarage_GO->activeSelf());
}

TEST_F(MainMenuUIControllerTest, EscapeGoesBackAPageAndEndsTheGameOnTheMainPage) {
    LoadMenu();
    menu->ShowSettingsMenu();
    TapKey("Escape");
    EXPECT_TRUE(menu->isMainMenuActive);
    EXPECT_FALSE(engine.quitRequested()) << "one press goes back one page, however long held";
    TapKey("Gamepad B");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainMenuUIControllerTest, EscapeClosesTheRatePromptFirst) {
    for (int start = 1; start <= 5; ++start) LoadMenu();
    ASSERT_TRUE(PromptShows());
    TapKey("Escape");
    EXPECT_FALSE(PromptShows());
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_GT(keys::NextRateUsPopupShowing.Get(), 4) << "as \"not now\"";
}

TEST_F(MainMenuUIControllerTest, StartingARideZeroesTheRideCountersAndShowsThePreloader) {
    keys::CurScore.Set(1234);
    keys::Distance.Set(5.5f);
    keys::OppositeDirTime.Set(2.0f);
    keys::CloseOvertakes.Set(3);
    keys::PolicePursuitTime.Set(4.0f);
    LoadMenu();
    buttons->StartGame();
    EXPECT_EQ(keys::CurScore.Get(), 0);
    EXPECT_EQ(keys::Distance.Get(), 0.0f);
    EXPECT_EQ(keys::OppositeDirTime.Get(), 0.0f);
    EXPECT_EQ(keys::CloseOvertakes.Get(), 0);
    EXPECT_EQ(keys::PolicePursuitTime.Get(), 0.0f);
    EXPECT_TRUE(menu->preloaderPanel->activeSelf());
    TapKey("Escape");
    EXPECT_FALSE(engine.quitRequested()) << "the back key waits while the ride loads";
}

TEST_F(MainMenuUIControllerTest, TheMoneyLabelsFollowTheStore) {
    LoadMenu();
    keys::TotalMoney.Set(12345);
    RunFrame();
    EXPECT_EQ(menu->totalMoneyMainMenuLabel->text, "$ 12345");
    EXPECT_EQ(menu->totalMoneyGarageLabel->text, "$ 12345");
}

}  // namespace
}  // namespace game
