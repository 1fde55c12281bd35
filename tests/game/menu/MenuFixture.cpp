#include "MenuFixture.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlatformInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenPlayer.h"
#include "engine/ui/TweenTrigger.h"
#include "game/menu/MainMenuBtnsScript.h"
#include "game/menu/MainMenuUIController.h"

namespace game {
namespace {

engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
}

engine::Prefab StandIn(const std::string& bike) {
    return {bike, [bike](engine::Transform* parent) {
                return engine::GameObject::Create("Showcase_" + bike, parent);
            }};
}

engine::ui::Toggle* Option(const std::string& name, engine::GameObject* page, int group) {
    engine::GameObject* object = Object(name, page);
    object->AddComponent<engine::ui::Sprite>();
    auto* toggle = object->AddComponent<engine::ui::Toggle>();
    toggle->group = group;
    return toggle;
}

engine::ui::Slider* VolumeSlider(const std::string& name, engine::GameObject* page,
                                 void (MainMenuBtnsScript::*onChange)()) {
    engine::GameObject* object = Object(name, page);
    object->AddComponent<engine::ui::Sprite>();
    auto* slider = object->AddComponent<engine::ui::Slider>();
    auto* script = object->AddComponent<MainMenuBtnsScript>();
    slider->onChange = [script, onChange](float) { (script->*onChange)(); };
    return slider;
}

engine::ui::Label* Label(const std::string& name, engine::GameObject* page) {
    return Object(name, page)->AddComponent<engine::ui::Label>();
}

}  // namespace

MenuFixture::MenuFixture() : HeadlessGame({.input = true, .physics = false, .audio = true}) {
    engine::SceneManager::Register("MainMenu", 3, [this](engine::Scene&) { Build(); });
}

void MenuFixture::LoadMenu() {
    engine.LoadSceneNow("MainMenu");
    RunFrame();
}

void MenuFixture::RunSeconds(float seconds) {
    const float end = engine::Time::time() + seconds;
    while (engine::Time::time() < end - 1e-4f) RunFrame();
}

void MenuFixture::TapKey(const char* key) {
    const double now = engine::Time::unscaledTime();
    const std::string lines = "{\"t\": " + std::to_string(now) + ", \"key\": \"" + key +
                              "\", \"down\": true}\n{\"t\": " + std::to_string(now + 0.02) +
                              ", \"key\": \"" + key + "\", \"down\": false}\n";
    const engine::InputScript script = engine::InputScript::Parse(lines);
    ASSERT_TRUE(script.ok()) << script.error();
    input->PlayScript(script);
    RunFrame();
    RunFrame();
}

std::string MenuFixture::ModelOnShow() const {
    return menu->curMotorbike && menu->curMotorbike->activeSelf() ? menu->curMotorbike->name : "";
}

bool MenuFixture::Showing(const std::string& objectName) const {
    return engine::GameObject::Find(objectName) != nullptr;
}

void MenuFixture::Build() {
    engine::GameObject* root = Object("MainMenuController");
    ownSound = root->AddComponent<engine::AudioSource>();
    menu = root->AddComponent<MainMenuUIController>();
    music = Object("AudioSource")->AddComponent<engine::AudioSource>();
    menu->mainMenuAudioSource = music;
    menu->webLinks.rateUs = rateUsLink;

    menu->mainMenuPanel = Object("MainPage");
    menu->locationsMenuPanel = Object("LocationsPage");
    menu->settingsMenuPanel = Object("SettingsPage");
    menu->infoPagePanel = Object("InfoPage");
    menu->privacyPolicyPagePanel = Object("PrivacyPage");
    menu->garagePanel = Object("GaragePage");
    menu->totalMoneyMainMenuLabel = Label("MainMoney", menu->mainMenuPanel);
    menu->totalMoneyGarageLabel = Label("GarageMoney", menu->garagePanel);

    engine::GameObject* settings = menu->settingsMenuPanel;
    musicSlider = VolumeSlider("MusicSlider", settings, &MainMenuBtnsScript::AudioSlider);
    soundSlider = VolumeSlider("SoundSlider", settings, &MainMenuBtnsScript::SoundSlider);
    menu->musicSlider = musicSlider;
    menu->soundSlider = soundSlider;
    menu->lowVideoSettingsCheckbox = Option("LowOption", settings, 1);
    menu->mediumVideoSettingsCheckbox = Option("MediumOption", settings, 1);
    menu->highVideoSettingsCheckbox = Option("HighOption", settings, 1);
    menu->showSunLensFlareGO = Object("LensFlareRow", settings);
    menu->showSunLensFlareCheckbox =
        Option(MainMenuBtnsScript::kLensFlareOptionName, menu->showSunLensFlareGO, 0);
    menu->showSunLensFlareCheckbox->gameObject().AddComponent<MainMenuBtnsScript>();

    engine::GameObject* locations = menu->locationsMenuPanel;
    menu->oneWayModeChooseSprite = Object("OneWayMark", locations);
    menu->twoWayModeChooseSprite = Object("TwoWayMark", locations);
    menu->policePursuitModeChooseSprite = Object("PursuitMark", locations);
    menu->timeTrialModeChooseSprite = Object("TimeTrialMark", locations);
    menu->highwayLocationChooseSprite = Object("HighwayMark", locations);
    menu->desertLocationChooseSprite = Object("DesertMark", locations);
    menu->cityLocationChooseSprite = Object("CityMark", locations);

    menu->SUZUKIDR200SMotorbikePrefab = StandIn("SUZUKIDR200S");
    menu->BMW1100RMotorbikePrefab = StandIn("BMW1100R");
    menu->yamahaYzf750rMotorbikePrefab = StandIn("YamahaYZF750R");
    menu->harleyDavidsonNRMotorbikePrefab = StandIn("HarleyDavidsonNR");
    menu->showcaseStand_T = &Object("Stand")->transform();

    engine::GameObject* garage = menu->garagePanel;
    menu->buyBMW1100RBlock_GO = Object("BuyBMW1100R", garage);
    menu->buyYamahaYZF750RBlock_GO = Object("BuyYamahaYZF750R", garage);
    menu->buyHarleyDavidsonNRBlock_GO = Object("BuyHarleyDavidsonNR", garage);
    menu->playBtnFromGarage_GO = Object("RideFromGarage", garage);
    menu->bikeNameGarageLbl = Label("BikeName", garage);
    menu->bikePriceGarageLbl = Label("BikePrice", garage);
    menu->bikePowerGarageLbl = Label("PowerValue", garage);
    menu->bikeBrakesGarageLbl = Label("BrakesValue", garage);
    menu->bikeHandligGarageLbl = Label("HandlingValue", garage);
    menu->bikePowerGarageSprite = Object("PowerBar", garage)->AddComponent<engine::ui::Sprite>();
    menu->bikeBrakesGarageSprite = Object("BrakesBar", garage)->AddComponent<engine::ui::Sprite>();
    menu->bikeHandligGarageSprite =
        Object("HandlingBar", garage)->AddComponent<engine::ui::Sprite>();

    // The message as the menu's own: it plays when shown and hides itself at its end.
    engine::GameObject* message = Object("NeedMoreMoney", garage);
    message->AddComponent<engine::ui::Sprite>();
    moneyMessageTween = message->AddComponent<engine::ui::TweenPlayer>();
    moneyMessageTween->alpha = engine::ui::TweenRange<float>{0.0f, 1.0f};
    moneyMessageTween->duration = 2.0f;
    moneyMessageTween->onFinished = [tween = moneyMessageTween, message] {
        tween->Sample(0.0f);
        message->SetActive(false);
    };
    auto* trigger = message->AddComponent<engine::ui::TweenTrigger>();
    trigger->trigger = engine::ui::TweenTrigger::Trigger::OnEnable;
    message->SetActive(false);
    menu->youNeedMoreMoneyBlock_PT = trigger;

    menu->rateUsPanel_GO = Object("RateUsPrompt");
    menu->rateUsPanel_GO->SetActive(false);
    menu->challengesPanel_GO = Object("ChallengesList", locations);
    menu->challengesPanel_GO->SetActive(false);
    menu->preloaderPanel = Object("Preloader");
    menu->preloaderPanel->SetActive(false);
    buttons = Object("Buttons")->AddComponent<MainMenuBtnsScript>();
}

}  // namespace game
