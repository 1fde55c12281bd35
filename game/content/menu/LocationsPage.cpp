// The locations page: the four modes across the top, the three locations under them (the
// desert and the city with their locks and unlock buttons), and back, the challenge list
// and start along the bottom. A chosen mode or location wears an orange frame and a tick.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/menu/MainMenuNames.h"
#include "game/content/menu/MainMenuPages.h"
#include "game/content/menu/MenuSprites.h"
#include "game/content/menu/MenuWidgets.h"
#include "game/content/progress/ChallengeListPage.h"
#include "game/content/progress/LocationLocks.h"
#include "game/content/progress/ProgressSprites.h"
#include "game/menu/MainMenuBtnsScript.h"
#include "game/menu/MainMenuUIController.h"
#include "game/progress/ChallengesController.h"
#include "game/progress/LocationUnlocks.h"
#include "game/progress/UnlockLevelsController.h"

namespace game::content {
namespace {

using engine::ui::Anchor;
using Btn = MainMenuBtnsScript;
namespace names = menu_names;

constexpr glm::vec2 kModeButton{196.0f, 140.0f};
constexpr float kModePitch = 220.0f;
constexpr float kModeRowY = -170.0f;  ///< from the page's centre
constexpr glm::vec2 kLocationButton{240.0f, 240.0f};
constexpr float kLocationPitch = 270.0f;
constexpr float kLocationRowY = 40.0f;
constexpr glm::vec2 kBottomButton{260.0f, 76.0f};
/// The challenge list's two columns and their margins, virtual pixels.
constexpr float kChallengeListWidth = 1280.0f;

/// The chosen one's mark over a button: an orange frame and a tick in its top right corner.
engine::GameObject* AddChoiceMark(engine::Transform& button, glm::vec2 size) {
    engine::ui::Sprite* frame = AddSprite("Chosen", button, Anchor::Center, {0.0f, 0.0f},
                                          size + glm::vec2(10.0f), kMenuFrame, menu_colors::Accent);
    frame->raycastTarget = false;
    engine::ui::Sprite* badge =
        AddSprite("Badge", frame->transform(), Anchor::TopRight, {6.0f, -6.0f}, {44.0f, 44.0f},
                  "circle", menu_colors::Accent);
    badge->pivot = glm::vec2(0.5f);
    badge->raycastTarget = false;
    AddSprite("Tick", badge->transform(), Anchor::Center, {0.0f, 0.0f}, {32.0f, 32.0f},
              kChallengeTickIcon, menu_colors::Text)
        ->raycastTarget = false;
    return &frame->gameObject();
}

struct ModeLook {
    const char* name;
    const char* caption;
    const char* icon;
    void (Btn::*choose)();
    engine::GameObject* MainMenuUIController::*mark;
};

void AddMode(const MenuBuild& menu, engine::Transform& page, const ModeLook& look, float x) {
    engine::ui::Button* button =
        AddMenuButton(menu, look.name, page, Anchor::Center, {x, kModeRowY}, kModeButton, "",
                      look.choose, {.color = menu_colors::Button});
    engine::Transform& t = button->transform();
    AddSprite("Icon", t, Anchor::Center, {0.0f, -18.0f}, {72.0f, 72.0f}, look.icon,
              menu_colors::Text)
        ->raycastTarget = false;
    AddLabel("Caption", t, Anchor::Bottom, {0.0f, -14.0f}, 22.0f, look.caption, menu_colors::Text,
             true);
    menu.controller->*look.mark = AddChoiceMark(t, kModeButton);
}

void AddHighway(const MenuBuild& menu, engine::Transform& page, glm::vec2 at) {
    engine::ui::Sprite* back =
        AddSprite(names::Highway, page, Anchor::Center, at, kLocationButton,
                  RoundedShapeFor(kLocationButton), {0.3f, 0.5f, 0.34f, 1.0f});
    engine::Transform& t = back->transform();
    AddSprite("Icon", t, Anchor::Center, {0.0f, -22.0f}, {130.0f, 130.0f}, kMenuHighwayIcon,
              menu_colors::Text)
        ->raycastTarget = false;
    AddLabel("Name", t, Anchor::Bottom, {0.0f, -22.0f}, 30.0f, "HIGHWAY", menu_colors::Text, true);
    auto* button = back->gameObject().AddComponent<engine::ui::Button>();
    back->gameObject().AddComponent<engine::ui::ButtonScale>();
    BindButton(menu, *button, &Btn::ChooseHighwayModeBtn);
    menu.controller->highwayLocationChooseSprite = AddChoiceMark(t, kLocationButton);
}

/// A location button made by the locks: chosen through the menu, with its mark.
engine::GameObject* BindLocation(const MenuBuild& menu, engine::GameObject& object,
                                 void (Btn::*choose)()) {
    BindButton(menu, *object.GetComponent<engine::ui::Button>(), choose);
    return AddChoiceMark(object.transform(), kLocationButton);
}

/// The list over the whole screen: its two columns want a 16:9 screen's width, so on a
/// narrower one it shrinks to fit, over a dimmed screen.
void AddChallengeList(const MenuBuild& menu, engine::Transform& page) {
    auto* dim = AddSprite("ChallengesList", page, Anchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f}, "",
                          menu_colors::Backdrop);
    engine::GameObject& panel = dim->gameObject();
    ChallengesController* list = BuildChallengeListPage(dim->transform());
    auto* listPage = list->GetComponent<engine::ui::Widget>();
    const float height = static_cast<float>(std::max(engine::render::Screen::height(), 1));
    const float virtualWidth = engine::render::Canvas::kVirtualHeight *
                               static_cast<float>(engine::render::Screen::width()) / height;
    listPage->scale = std::min(1.0f, virtualWidth / kChallengeListWidth);
    engine::ui::Button* close = AddMenuButton(
        menu, names::ChallengesClose, list->transform(), Anchor::TopLeft, {24.0f, 22.0f},
        {200.0f, 64.0f}, "CLOSE", &Btn::CloseChallengesBtn, {.fontSize = 24.0f});
    panel.AddComponent<engine::ui::FocusScope>()->firstSelected = &close->gameObject();
    panel.SetActive(false);
    menu.controller->challengesPanel_GO = &panel;
}

}  // namespace

void BuildLocationsPage(const MenuBuild& menu) {
    MainMenuUIController& controller = *menu.controller;
    engine::GameObject* page = AddDimmedPage(names::LocationsPage, *menu.root);
    controller.locationsMenuPanel = page;
    engine::Transform& t = page->transform();
    AddTitle(t, "CHOOSE YOUR RIDE");

    const ModeLook modes[] = {
        {names::OneWay, "ONE WAY", kMenuOneWayIcon, &Btn::ChooseOneWayMode,
         &MainMenuUIController::oneWayModeChooseSprite},
        {names::TwoWay, "TWO WAY", kMenuTwoWayIcon, &Btn::ChooseTwoWayMode,
         &MainMenuUIController::twoWayModeChooseSprite},
        {names::PolicePursuit, "POLICE CHASE", kMenuPursuitIcon, &Btn::ChoosePolicePursuitMode,
         &MainMenuUIController::policePursuitModeChooseSprite},
        {names::TimeTrial, "TIME TRIAL", kMenuTimeTrialIcon, &Btn::ChooseTimeTrialMode,
         &MainMenuUIController::timeTrialModeChooseSprite},
    };
    for (int i = 0; i < 4; ++i)
        AddMode(menu, t, modes[i], (static_cast<float>(i) - 1.5f) * kModePitch);

    AddHighway(menu, t, {-kLocationPitch, kLocationRowY});
    const LocationLocks locks =
        BuildLocationLocks(t, &controller, {0.0f, kLocationRowY}, {kLocationPitch, kLocationRowY});
    controller.desertLocationChooseSprite =
        BindLocation(menu, *locks.desertModeBtn, &Btn::ChooseDesertModeBtn);
    controller.cityLocationChooseSprite =
        BindLocation(menu, *locks.cityModeBtn, &Btn::ChooseCityModeBtn);
    // The unlock buttons click like every other.
    BindAction(menu, *locks.controller->unlockDesertModeBtn, UnlockDesertMode);
    BindAction(menu, *locks.controller->unlockCityModeBtn, UnlockCityMode);

    AddMenuButton(menu, names::LocationsBack, t, Anchor::BottomLeft, {40.0f, -22.0f},
                  {220.0f, kBottomButton.y}, "BACK", &Btn::BackBtnToMenu, {.fontSize = 28.0f});
    AddMenuButton(menu, names::Challenges, t, Anchor::Bottom, {0.0f, -22.0f}, kBottomButton,
                  "CHALLENGES", &Btn::ChallengesBtn, {.icon = kMenuTrophyIcon, .fontSize = 24.0f});
    engine::ui::Button* start = AddMenuButton(
        menu, names::StartGame, t, Anchor::BottomRight, {-40.0f, -22.0f}, kBottomButton, "START",
        &Btn::StartGame, {.color = menu_colors::Ride, .icon = kMenuPlayIcon, .fontSize = 32.0f});
    page->GetComponent<engine::ui::FocusScope>()->firstSelected = &start->gameObject();
    AddChallengeList(menu, t);
}

}  // namespace game::content
