// The garage: the motorbike on the stand between the previous and next arrows, its card on
// the left (name, price and the power, brakes and handling bars), and on the right the
// player's money over the buy button of a motorbike for sale or the ride button of an owned
// one. Too little money brings up a banner that fades out by itself.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenTrigger.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/menu/MainMenuNames.h"
#include "game/content/menu/MainMenuPages.h"
#include "game/content/menu/MenuSprites.h"
#include "game/content/menu/MenuWidgets.h"
#include "game/menu/GarageCatalogue.h"
#include "game/menu/MainMenuBtnsScript.h"
#include "game/menu/MainMenuUIController.h"

namespace game::content {
namespace {

using engine::render::TextAlign;
using engine::ui::Anchor;
using Btn = MainMenuBtnsScript;
namespace names = menu_names;

constexpr glm::vec2 kCardSize{420.0f, 400.0f};
constexpr glm::vec2 kBuyCardSize{380.0f, 200.0f};
constexpr glm::vec2 kActionButton{320.0f, 84.0f};
constexpr float kBarWidth = 190.0f;
constexpr float kMessageSeconds = 2.4f;

/// The not-enough-money banner's life in one play: it drops in and fades up, holds, and
/// fades away; at its end it hides (and is ready to play again).
class MessageFade : public engine::ui::Tween {
  protected:
    void Apply(engine::ui::Widget& widget, float t) override {
        const float in = std::clamp(t / 0.12f, 0.0f, 1.0f);
        const float out = std::clamp((1.0f - t) / 0.25f, 0.0f, 1.0f);
        widget.alpha = std::min(in, out);
        widget.position.y = restY + (1.0f - in) * -30.0f;
    }

  public:
    float restY = 0.0f;  ///< where the banner rests, virtual pixels
};

engine::GameObject* AddNotEnoughMoney(engine::Transform& page) {
    auto* banner =
        AddSprite(names::NotEnoughMoney, page, Anchor::Top, {0.0f, 110.0f}, {560.0f, 96.0f},
                  RoundedShapeFor({560.0f, 96.0f}), {0.72f, 0.14f, 0.12f, 0.94f});
    banner->raycastTarget = false;
    engine::Transform& t = banner->transform();
    AddLabel("Title", t, Anchor::Center, {0.0f, -16.0f}, 32.0f, "NOT ENOUGH MONEY",
             menu_colors::Text, true);
    AddLabel("Hint", t, Anchor::Center, {0.0f, 22.0f}, 19.0f,
             "Earn more on the road, then come back.", menu_colors::Text, false);
    engine::GameObject& object = banner->gameObject();
    auto* fade = object.AddComponent<MessageFade>();
    fade->restY = banner->position.y;
    fade->duration = kMessageSeconds;
    fade->onFinished = [fade, &object] {
        fade->Sample(0.0f);
        object.SetActive(false);
    };
    object.AddComponent<engine::ui::TweenTrigger>()->trigger =
        engine::ui::TweenTrigger::Trigger::OnEnable;
    object.SetActive(false);
    return &object;
}

struct StatRow {
    engine::ui::Label* value;
    engine::ui::Sprite* bar;
};

StatRow AddStat(engine::Transform& card, const char* name, float y) {
    AddLabel(std::string(name) + "Name", card, Anchor::TopLeft, {28.0f, y}, 19.0f, name,
             menu_colors::Quiet, true, TextAlign::Left);
    AddSprite(std::string(name) + "Track", card, Anchor::TopLeft, {150.0f, y + 4.0f},
              {kBarWidth, 16.0f}, "", menu_colors::Track)
        ->raycastTarget = false;
    engine::ui::Sprite* bar =
        AddSprite(std::string(name) + "Bar", card, Anchor::TopLeft, {150.0f, y + 4.0f},
                  {kBarWidth, 16.0f}, "", menu_colors::Accent);
    bar->raycastTarget = false;
    engine::ui::Label* value =
        AddLabel(std::string(name) + "Value", card, Anchor::TopRight, {-24.0f, y}, 22.0f, "",
                 menu_colors::Text, true, TextAlign::Right);
    return {value, bar};
}

engine::ui::Button* AddArrow(const MenuBuild& menu, engine::Transform& card, const char* name,
                             bool next, void (Btn::*step)()) {
    engine::ui::Button* button = AddMenuButton(
        menu, name, card, next ? Anchor::TopRight : Anchor::TopLeft, {next ? -20.0f : 20.0f, 20.0f},
        {72.0f, 60.0f}, "", step, {.color = menu_colors::Button});
    auto* arrow =
        AddSprite("Arrow", button->transform(), Anchor::Center, {next ? 3.0f : -3.0f, 0.0f},
                  {34.0f, 34.0f}, "arrow", menu_colors::Text);
    arrow->rotation = next ? 0.0f : 180.0f;
    arrow->raycastTarget = false;
    return button;
}

/// The card of the motorbike on show, with the arrows that step through the garage at its
/// top; returns the next arrow, where the keys start.
engine::ui::Button* AddBikeCard(const MenuBuild& menu, engine::Transform& page) {
    MainMenuUIController& controller = *menu.controller;
    engine::GameObject* card = AddCard("BikeCard", page, Anchor::Left, {40.0f, 0.0f}, kCardSize);
    engine::Transform& t = card->transform();
    AddArrow(menu, t, names::PreviousBike, false, &Btn::ChoosePreviousBike);
    engine::ui::Button* next = AddArrow(menu, t, names::NextBike, true, &Btn::ChooseNextBike);
    AddLabel("Choose", t, Anchor::Top, {0.0f, 38.0f}, 20.0f, "CHOOSE YOUR BIKE", menu_colors::Quiet,
             true);
    controller.bikeNameGarageLbl = AddLabel("BikeName", t, Anchor::TopLeft, {28.0f, 100.0f}, 27.0f,
                                            "", menu_colors::Text, true, TextAlign::Left);
    AddLabel("PriceName", t, Anchor::TopLeft, {28.0f, 150.0f}, 20.0f, "PRICE", menu_colors::Quiet,
             true, TextAlign::Left);
    controller.bikePriceGarageLbl = AddLabel("BikePrice", t, Anchor::TopLeft, {28.0f, 174.0f},
                                             46.0f, "", menu_colors::Gold, true, TextAlign::Left);
    const StatRow power = AddStat(t, "POWER", 256.0f);
    const StatRow brakes = AddStat(t, "BRAKES", 298.0f);
    const StatRow handling = AddStat(t, "HANDLING", 340.0f);
    controller.bikePowerGarageLbl = power.value;
    controller.bikePowerGarageSprite = power.bar;
    controller.bikeBrakesGarageLbl = brakes.value;
    controller.bikeBrakesGarageSprite = brakes.bar;
    controller.bikeHandligGarageLbl = handling.value;
    controller.bikeHandligGarageSprite = handling.bar;
    return next;
}

engine::GameObject* AddBuyButton(const MenuBuild& menu, engine::Transform& card, const char* name,
                                 const GarageBike& bike, void (Btn::*buy)()) {
    engine::ui::Button* button = AddMenuButton(menu, name, card, Anchor::Bottom, {0.0f, -26.0f},
                                               kActionButton, "BUY  $" + std::to_string(bike.price),
                                               buy, {.color = menu_colors::Buy, .fontSize = 32.0f});
    return &button->gameObject();
}

void AddBuyCard(const MenuBuild& menu, engine::Transform& page) {
    MainMenuUIController& controller = *menu.controller;
    engine::GameObject* card =
        AddCard("BuyCard", page, Anchor::BottomRight, {-40.0f, -22.0f}, kBuyCardSize);
    engine::Transform& t = card->transform();
    AddLabel("MoneyName", t, Anchor::Top, {0.0f, 22.0f}, 20.0f, "YOUR MONEY", menu_colors::Quiet,
             true);
    controller.totalMoneyGarageLabel =
        AddLabel("Money", t, Anchor::Top, {0.0f, 48.0f}, 36.0f, "", menu_colors::Gold, true);
    const auto& bikes = GarageBikes();
    controller.buyBMW1100RBlock_GO =
        AddBuyButton(menu, t, names::BuyBMW1100R, bikes[1], &Btn::BuyBMW1100R);
    controller.buyYamahaYZF750RBlock_GO =
        AddBuyButton(menu, t, names::BuyYamahaYZF750R, bikes[2], &Btn::BuyYamahaYZF750R);
    controller.buyHarleyDavidsonNRBlock_GO =
        AddBuyButton(menu, t, names::BuyHarleyDavidsonNR, bikes[3], &Btn::BuyHarleyDavidsonNR);
    engine::ui::Button* ride = AddMenuButton(
        menu, names::RideFromGarage, t, Anchor::Bottom, {0.0f, -26.0f}, kActionButton, "RIDE",
        &Btn::StartGame, {.color = menu_colors::Ride, .icon = kMenuPlayIcon, .fontSize = 34.0f});
    controller.playBtnFromGarage_GO = &ride->gameObject();
}

}  // namespace

void BuildGaragePage(const MenuBuild& menu) {
    engine::GameObject* page = AddPage(names::GaragePage, *menu.root);
    menu.controller->garagePanel = page;
    engine::Transform& t = page->transform();
    AddTitle(t, "GARAGE");
    engine::ui::Button* next = AddBikeCard(menu, t);
    AddBuyCard(menu, t);
    AddMenuButton(menu, names::GarageBack, t, Anchor::BottomLeft, {40.0f, -22.0f}, {220.0f, 76.0f},
                  "BACK", &Btn::BackBtnToMenu, {.fontSize = 28.0f});
    page->GetComponent<engine::ui::FocusScope>()->firstSelected = &next->gameObject();
    menu.controller->youNeedMoreMoneyBlock_PT =
        AddNotEnoughMoney(t)->GetComponent<engine::ui::TweenTrigger>();
}

}  // namespace game::content
