#include "game/content/menu/MainMenu.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TweenPlayer.h"
#include "engine/ui/UiRoot.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/HudSprites.h"
#include "game/content/hud/PreloaderPanel.h"
#include "game/content/menu/MainMenuPages.h"
#include "game/content/menu/MenuMusic.h"
#include "game/content/menu/MenuSprites.h"
#include "game/content/menu/MenuWidgets.h"
#include "game/content/menu/Showcase.h"
#include "game/core/GameNames.h"
#include "game/menu/MainMenuBrockenScreen.h"
#include "game/menu/MainMenuUIController.h"
#include "game/ride/BrokenScreens.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

/// The menu's music player, which the music slider finds by name.
engine::AudioSource* AddMusic() {
    auto* music = engine::GameObject::Create(std::string(object_name::MenuMusic))
                      ->AddComponent<engine::AudioSource>();
    music->clip = MenuMusic();
    music->loop = true;
    return music;
}

/// The money, top right over every page.
engine::ui::Label* AddMoneyBadge(engine::Transform& root) {
    engine::GameObject* badge =
        AddCard("MoneyBadge", root, Anchor::TopRight, {-36.0f, 30.0f}, {250.0f, 70.0f});
    badge->GetComponent<engine::ui::Sprite>()->raycastTarget = false;
    return AddLabel("TotalMoney", badge->transform(), Anchor::Center, {0.0f, 0.0f}, 38.0f, "",
                    menu_colors::Gold, true);
}

/// Faint cracks in two of the screen's corners, as if the glass took a knock: picked at
/// random each time the menu loads, behind the pages.
MainMenuBrockenScreen* AddCracks(engine::Transform& root) {
    auto* screen = root.gameObject().AddComponent<MainMenuBrockenScreen>();
    struct Corner {
        Anchor anchor;
        glm::vec2 position;
        float rotation;
    };
    const Corner corners[] = {{Anchor::TopRight, {140.0f, -120.0f}, 0.0f},
                              {Anchor::BottomLeft, {-150.0f, 130.0f}, 150.0f},
                              {Anchor::BottomRight, {130.0f, 150.0f}, 260.0f}};
    for (size_t i = 0; i < kBrokenScreenSprites.size(); ++i) {
        engine::ui::Sprite* crack =
            AddSprite("Crack" + std::to_string(i + 1), root, corners[i].anchor, corners[i].position,
                      {520.0f, 520.0f}, kBrokenScreenSprites[i], {1.0f, 1.0f, 1.0f, 0.28f});
        crack->pivot = glm::vec2(0.5f);
        crack->rotation = corners[i].rotation;
        crack->raycastTarget = false;
        crack->gameObject().SetActive(false);
        screen->brokenTextures.push_back(&crack->gameObject());
    }
    return screen;
}

/// The main page's intro shows the cracks: the first as its title lands, the second as its
/// buttons do.
void CrackWithTheIntro(MainMenuBrockenScreen& screen, engine::Transform& mainPage) {
    mainPage.Find("GameName")->gameObject().GetComponent<engine::ui::TweenPlayer>()->onFinished =
        [&screen] { screen.Show1stBreakage(); };
    mainPage.Find("MainButtons")->gameObject().GetComponent<engine::ui::TweenPlayer>()->onFinished =
        [&screen] { screen.Show2ndBreakage(); };
}

void AddPreloader(MainMenuUIController& controller, engine::Transform& root) {
    engine::GameObject* preloader = BuildPreloaderPanel(root);
    preloader->AddComponent<engine::ui::FocusScope>();
    controller.preloaderPanel = preloader;
}

}  // namespace

MainMenuUIController* BuildMainMenu(engine::Transform& stand) {
    engine::GameObject* root =
        engine::GameObject::Create(std::string(object_name::MainMenuController));
    auto* clicks = root->AddComponent<engine::AudioSource>();
    clicks->playOnAwake = false;
    auto* controller = root->AddComponent<MainMenuUIController>();
    controller->mainMenuAudioSource = AddMusic();
    controller->showcaseStand_T = &stand;
    controller->SUZUKIDR200SMotorbikePrefab = ShowcaseBikeTemplate(motorbike::SUZUKIDR200S);
    controller->BMW1100RMotorbikePrefab = ShowcaseBikeTemplate(motorbike::BMW1100R);
    controller->yamahaYzf750rMotorbikePrefab = ShowcaseBikeTemplate(motorbike::YamahaYZF750R);
    controller->harleyDavidsonNRMotorbikePrefab = ShowcaseBikeTemplate(motorbike::HarleyDavidsonNR);

    engine::GameObject* ui = engine::GameObject::Create(kMainMenuUiName);
    ui->AddComponent<engine::ui::UiRoot>();
    const MenuBuild menu{controller, &ui->transform(), clicks, MenuClickSound()};
    MainMenuBrockenScreen* cracks = AddCracks(ui->transform());
    BuildMainPage(menu);
    BuildLocationsPage(menu);
    BuildGaragePage(menu);
    BuildSettingsPage(menu);
    BuildInfoPage(menu);
    BuildPrivacyPolicyPage(menu);
    controller->totalMoneyMainMenuLabel = AddMoneyBadge(ui->transform());
    BuildRateUsPanel(menu);
    AddPreloader(*controller, ui->transform());
    CrackWithTheIntro(*cracks, controller->mainMenuPanel->transform());
    // The widgets name their sprites and find them when drawn: the menu's own go in last, so
    // the builds the progression's panels make on the way stay small.
    engine::ui::SpriteAtlas& atlas = engine::ui::SpriteAtlas::Current();
    AddMenuSprites(atlas);
    AddHudSprites(atlas);
    atlas.Build();
    return controller;
}

}  // namespace game::content
