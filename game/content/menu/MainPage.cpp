// The main page: the game's name, the ride, garage and settings buttons down the left, the
// bottom bar (info, privacy, rating, more games, quit) fitted to the screen's width, and
// the rate prompt over it all.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPlayer.h"
#include "engine/ui/TweenTrigger.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/menu/MainMenuNames.h"
#include "game/content/menu/MainMenuPages.h"
#include "game/content/menu/MenuSprites.h"
#include "game/content/menu/MenuWidgets.h"
#include "game/menu/BotPanelWidthCorrector.h"
#include "game/menu/MainMenuBtnsScript.h"
#include "game/menu/MainMenuUIController.h"

namespace game::content {
namespace {

using engine::ui::Anchor;
using Btn = MainMenuBtnsScript;
namespace names = menu_names;

constexpr glm::vec2 kBigButton{330.0f, 82.0f};
constexpr float kBigButtonGap = 18.0f;
/// The bottom bar as laid out, before it is fitted to the screen (BotPanelWidthCorrector).
constexpr glm::vec2 kBarSize{1078.0f, 84.0f};
constexpr glm::vec2 kBarButton{176.0f, 60.0f};
constexpr float kCapWidth = 14.0f;
constexpr float kRuleHeight = 4.0f;

/// Plays its object's tweens when it shows: the page's parts come in each time it opens.
void PlayWhenShown(engine::GameObject& object) {
    object.AddComponent<engine::ui::TweenTrigger>()->trigger =
        engine::ui::TweenTrigger::Trigger::OnEnable;
}

engine::ui::TweenPlayer* SlideIn(engine::ui::Widget& widget, glm::vec2 offset, float duration) {
    auto* tween = widget.gameObject().AddComponent<engine::ui::TweenPlayer>();
    tween->position = engine::ui::TweenRange<glm::vec2>{widget.position + offset, widget.position};
    tween->alpha = engine::ui::TweenRange<float>{0.0f, 1.0f};
    tween->duration = duration;
    tween->ease = engine::ui::Ease::EaseOut;
    PlayWhenShown(widget.gameObject());
    return tween;
}

/// A widget of the bar, placed so that it scales about the bar's bottom centre: its rect is
/// min..max from that point (virtual pixels, y down).
template <class W>
W* AddBarPart(const std::string& name, engine::Transform& page, glm::vec2 min, glm::vec2 max) {
    const glm::vec2 size = max - min;
    auto* part = AddWidget<W>(name, page, Anchor::Bottom, {0.0f, 0.0f}, size);
    part->pivot = glm::vec2(-min.x / size.x, -min.y / size.y);
    return part;
}

void AddBottomBar(const MenuBuild& menu, engine::Transform& page) {
    const glm::vec2 half{kBarSize.x * 0.5f, kBarSize.y};
    auto* fit = page.gameObject().AddComponent<BotPanelWidthCorrector>();
    auto* bg = AddBarPart<engine::ui::Sprite>("BarBg", page, -half, {half.x, 0.0f});
    bg->color = {0.03f, 0.04f, 0.08f, 0.86f};
    auto* rule = AddBarPart<engine::ui::Sprite>("BarRule", page, {-half.x, -half.y - kRuleHeight},
                                                {half.x, -half.y});
    rule->color = menu_colors::Accent;
    auto* left =
        AddBarPart<engine::ui::Sprite>("BarLeftCap", page, -half, {-half.x + kCapWidth, 0.0f});
    auto* right = AddBarPart<engine::ui::Sprite>("BarRightCap", page, {half.x - kCapWidth, -half.y},
                                                 {half.x, 0.0f});
    left->color = right->color = menu_colors::Accent;
    for (engine::ui::Sprite* s : {bg, rule, left, right}) s->raycastTarget = false;
    auto* buttons = AddBarPart<engine::ui::Panel>("BarButtons", page, -half, {half.x, 0.0f});
    fit->butonsPanel_T = buttons;
    fit->bgSprite_T = bg;
    fit->leftBgSprite_T = left;
    fit->rightBgSprite_T = right;
    fit->bg_0_Sprite_T = rule;

    struct BarButton {
        const char* name;
        const char* caption;
        void (Btn::*method)();
        const char* icon;
        glm::vec4 color;
        bool shown;
    };
    const WebLinks& links = menu.controller->webLinks;
    const std::vector<BarButton> all{
        {names::Info, "INFO", &Btn::InfoPageBtn, kMenuInfoIcon, menu_colors::Button, true},
        {names::Privacy, "PRIVACY", &Btn::ShowPrivacyPolicyPageMenu, kMenuPrivacyIcon,
         menu_colors::Button, true},
        {names::Leaderboard, "BEST", &Btn::ShowLeaderboard, kMenuStarIcon, menu_colors::Button,
         true},
        {names::Rate, "RATE", &Btn::RateUsBtn, kMenuStarIcon, menu_colors::Button,
         !links.rateUs.empty()},
        {names::MoreGames, "MORE", &Btn::MoreGamesBtn, kMenuPlayIcon, menu_colors::Button,
         !links.moreGames.empty()},
        {names::Quit, "QUIT", &Btn::QuitGame, kMenuQuitIcon, menu_colors::Quit, true},
    };
    std::vector<BarButton> shown;
    for (const BarButton& b : all) {
        if (b.shown) shown.push_back(b);
    }
    const float step = kBarSize.x / static_cast<float>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const float x = -kBarSize.x * 0.5f + step * (static_cast<float>(i) + 0.5f);
        AddMenuButton(menu, shown[i].name, buttons->transform(), Anchor::Center, {x, 0.0f},
                      kBarButton, shown[i].caption, shown[i].method,
                      {.color = shown[i].color, .icon = shown[i].icon, .fontSize = 22.0f});
    }
}

}  // namespace

void BuildMainPage(const MenuBuild& menu) {
    engine::GameObject* page = AddPage(names::MainPage, *menu.root);
    menu.controller->mainMenuPanel = page;
    engine::Transform& t = page->transform();

    auto* name = AddLabel("GameName", t, Anchor::TopLeft, {46.0f, 34.0f}, 84.0f, "TILTRIDE",
                          menu_colors::Text, true, engine::render::TextAlign::Left);
    SlideIn(*name, {0.0f, -60.0f}, 0.5f);
    auto* tagline = AddLabel("Tagline", t, Anchor::TopLeft, {50.0f, 128.0f}, 24.0f,
                             "RIDE THE TRAFFIC. DON'T TOUCH A THING.", menu_colors::Accent, true,
                             engine::render::TextAlign::Left);
    SlideIn(*tagline, {0.0f, -40.0f}, 0.6f);

    auto* column =
        AddWidget<engine::ui::Panel>("MainButtons", t, Anchor::Left, {46.0f, 40.0f},
                                     {kBigButton.x, 3.0f * kBigButton.y + 2.0f * kBigButtonGap});
    SlideIn(*column, {-420.0f, 0.0f}, 0.45f);
    engine::Transform& c = column->transform();
    const float rowStep = kBigButton.y + kBigButtonGap;
    engine::ui::Button* play = AddMenuButton(
        menu, names::Play, c, Anchor::Top, {0.0f, 0.0f}, kBigButton, "RIDE", &Btn::LocationBtn,
        {.color = menu_colors::Ride, .icon = kMenuPlayIcon, .fontSize = 36.0f});
    AddMenuButton(menu, names::Garage, c, Anchor::Top, {0.0f, rowStep}, kBigButton, "GARAGE",
                  &Btn::GaragesBtn, {.icon = kMenuGarageIcon, .fontSize = 32.0f});
    AddMenuButton(menu, names::Settings, c, Anchor::Top, {0.0f, 2.0f * rowStep}, kBigButton,
                  "SETTINGS", &Btn::SettingsBtn, {.icon = kMenuGearIcon, .fontSize = 32.0f});
    page->GetComponent<engine::ui::FocusScope>()->firstSelected = &play->gameObject();

    AddLabel("DragHint", t, Anchor::BottomRight, {-40.0f, -118.0f}, 20.0f, "Drag to turn the bike",
             menu_colors::Quiet, false, engine::render::TextAlign::Right);
    AddBottomBar(menu, t);
}

void BuildRateUsPanel(const MenuBuild& menu) {
    auto* backdrop = AddSprite(names::RateUsPrompt, *menu.root, Anchor::Stretch, {0.0f, 0.0f},
                               {0.0f, 0.0f}, "", menu_colors::Backdrop);
    engine::GameObject& prompt = backdrop->gameObject();
    engine::GameObject* card =
        AddCard("Card", prompt.transform(), Anchor::Center, {0.0f, 0.0f}, {640.0f, 330.0f});
    engine::Transform& t = card->transform();
    AddSprite("Star", t, Anchor::Top, {0.0f, 20.0f}, {64.0f, 64.0f}, kMenuStarIcon,
              menu_colors::Gold)
        ->raycastTarget = false;
    AddLabel("Question", t, Anchor::Top, {0.0f, 96.0f}, 40.0f, "ENJOYING TILTRIDE?",
             menu_colors::Text, true);
    AddLabel("Ask", t, Anchor::Top, {0.0f, 156.0f}, 22.0f,
             "A few stars in the store help other riders find the game.", menu_colors::Quiet,
             false);
    engine::ui::Button* rate = AddMenuButton(
        menu, names::RateUs, t, Anchor::Bottom, {-150.0f, -64.0f}, {260.0f, 74.0f}, "RATE IT",
        &Btn::RateUsBtn, {.color = menu_colors::Ride, .icon = kMenuStarIcon, .fontSize = 28.0f});
    AddMenuButton(menu, names::NotNowRateUs, t, Anchor::Bottom, {150.0f, -64.0f}, {260.0f, 74.0f},
                  "NOT NOW", &Btn::NotNowRateUsBtn, {.fontSize = 28.0f});
    prompt.AddComponent<engine::ui::FocusScope>()->firstSelected = &rate->gameObject();
    prompt.SetActive(false);
    menu.controller->rateUsPanel_GO = &prompt;
}

}  // namespace game::content
