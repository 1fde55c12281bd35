// The locations page's desert and city buttons follow their flags and the money each frame
// while the page shows: icon, press-scale effect and unlock button.
#include "game/progress/UnlockLevelsController.h"

#include <gtest/gtest.h>

#include <memory>

#include "SaveFileFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/Sprite.h"
#include "game/core/SettingsKeys.h"
#include "game/progress/CheckForSavedPlayerData.h"

namespace game {
namespace {

/// One location button with its icon as the first child, and its unlock button.
struct LocationWidgets {
    engine::ui::Button* button = nullptr;
    engine::ui::Sprite* icon = nullptr;
    engine::ui::Button* unlock = nullptr;

    explicit LocationWidgets(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::ui::Sprite>();
        button = object->AddComponent<engine::ui::Button>();
        object->AddComponent<engine::ui::ButtonScale>();
        icon = engine::GameObject::Create("Icon", &object->transform())
                   ->AddComponent<engine::ui::Sprite>();
        engine::GameObject* unlockObject = engine::GameObject::Create("Unlock");
        unlockObject->AddComponent<engine::ui::Sprite>();
        unlock = unlockObject->AddComponent<engine::ui::Button>();
    }
    engine::ui::ButtonScale* scale() const {
        return button->GetComponent<engine::ui::ButtonScale>();
    }
};

class UnlockLevelsControllerTest : public testing::Test {
  protected:
    UnlockLevelsControllerTest() {
        engine::SettingsStore::SetCurrent(store.get());
        controller =
            engine::GameObject::Create("UnlockLevels")->AddComponent<UnlockLevelsController>();
        controller->mainMenuUIController = &menu;
        controller->desertModeBtn = desert.button;
        controller->cityModeBtn = city.button;
        controller->unlockDesertModeBtn = desert.unlock;
        controller->unlockCityModeBtn = city.unlock;
        menu.isLocationsMenuActive = true;
    }
    void RunFrame() { engine.RunFrame(1.0f / 60.0f); }

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
    engine::Engine engine;
    LocationsMenuState menu;
    LocationWidgets desert{"DesertModeBtn"};
    LocationWidgets city{"CityModeBtn"};
    UnlockLevelsController* controller = nullptr;
};

TEST_F(UnlockLevelsControllerTest, FindsThePressScaleEffectsOfTheLocationButtons) {
    RunFrame();
    EXPECT_EQ(controller->desertBtnScale, desert.scale());
    EXPECT_EQ(controller->cityBtnScale, city.scale());
}

TEST_F(UnlockLevelsControllerTest, ALockedCityCanBeBoughtFromItsPriceAndOpensOnTheNextFrame) {
    keys::TotalMoney.Set(12000);
    RunFrame();
    EXPECT_EQ(city.icon->spriteName, "CityIcon_130_Locked");
    EXPECT_FALSE(city.scale()->enabled());
    EXPECT_TRUE(city.unlock->gameObject().activeSelf());
    EXPECT_TRUE(city.unlock->interactable());

    UnlockCityMode();
    RunFrame();
    EXPECT_EQ(keys::TotalMoney.Get(), 0);
    EXPECT_EQ(city.icon->spriteName, "CityIcon_130");
    EXPECT_TRUE(city.scale()->enabled());
    EXPECT_FALSE(city.unlock->gameObject().activeSelf());
}

TEST_F(UnlockLevelsControllerTest, BelowThePriceTheUnlockButtonShowsButCannotBeClicked) {
    keys::TotalMoney.Set(11999);
    keys::IsDesertUnlocked.Set(0);
    RunFrame();
    EXPECT_TRUE(city.unlock->gameObject().activeSelf());
    EXPECT_FALSE(city.unlock->interactable());
    EXPECT_EQ(desert.icon->spriteName, "DesertIcon_130_Locked");
    EXPECT_TRUE(desert.unlock->interactable()) << "the desert costs 10000";
}

TEST_F(UnlockLevelsControllerTest, ACityFlagOf2ShowsLockedAndCanBeBought) {
    keys::IsCityUnlocked.Set(2);
    keys::TotalMoney.Set(12000);
    RunFrame();
    EXPECT_EQ(city.icon->spriteName, "CityIcon_130_Locked");
    EXPECT_TRUE(city.unlock->interactable());
    UnlockCityMode();
    RunFrame();
    EXPECT_EQ(city.icon->spriteName, "CityIcon_130");
    EXPECT_EQ(keys::TotalMoney.Get(), 0);
}

TEST_F(UnlockLevelsControllerTest, OtherPagesLeaveTheButtonsAlone) {
    menu.isLocationsMenuActive = false;
    keys::IsCityUnlocked.Set(1);
    RunFrame();
    EXPECT_EQ(city.icon->spriteName, "");
    EXPECT_TRUE(city.unlock->gameObject().activeSelf());
    menu.isLocationsMenuActive = true;
    RunFrame();
    EXPECT_EQ(city.icon->spriteName, "CityIcon_130");
}

class DesertFromTheFirstStartTest : public test::SaveFileFixture {};

TEST_F(DesertFromTheFirstStartTest, TheDesertShowsOpenWithItsUnlockButtonHidden) {
    engine::Engine engine;
    engine::GameObject::Create("CheckForSavedPlayerData")->AddComponent<CheckForSavedPlayerData>();
    LocationsMenuState menu{true};
    const LocationWidgets desert("DesertModeBtn");
    auto* controller =
        engine::GameObject::Create("UnlockLevels")->AddComponent<UnlockLevelsController>();
    controller->mainMenuUIController = &menu;
    controller->desertModeBtn = desert.button;
    controller->unlockDesertModeBtn = desert.unlock;
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(desert.icon->spriteName, "DesertIcon_130");
    EXPECT_FALSE(desert.unlock->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
