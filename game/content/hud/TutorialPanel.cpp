#include "game/content/hud/TutorialPanel.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPlayer.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/ModeSprites.h"
#include "game/content/hud/ScreenParts.h"
#include "game/controls/BindingControls.h"
#include "game/controls/ControlBindings.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIBtnsScript.h"
#include "game/modes/GameTutorialsController.h"
#include "game/modes/StartSavannaStage.h"

namespace game::content {
namespace {

using controls::RideAction;
using engine::render::TextAlign;
using engine::ui::Anchor;

constexpr glm::vec2 kCardSize{780.0f, 500.0f};
constexpr float kRowTop = 92.0f;
constexpr float kRowHeight = 52.0f;
constexpr float kRowWidth = 700.0f;
constexpr glm::vec2 kButtonSize{300.0f, 66.0f};
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.35f};
constexpr float kFadeSeconds = 0.45f;

/// The action's slots that hold a key, keyboard or pad, joined with " / ".
std::string SlotsText(RideAction action, bool pad) {
    const controls::ControlBindings& bindings = controls::ActiveBindings();
    std::string text;
    for (size_t slot = 0; slot < controls::kSlots; ++slot) {
        if (controls::ControlBindings::IsPadSlot(slot) != pad) continue;
        const SDL_Keycode key = bindings.Get(action, slot);
        if (key == SDLK_UNKNOWN) continue;
        if (!text.empty()) text += " / ";
        text += controls::BindingControls::SlotText(key);
    }
    return text;
}

/// "Up / W  ·  pad RightTrigger / A", leaving out what has nothing bound.
std::string KeysText(RideAction action) {
    const std::string keys = SlotsText(action, false);
    const std::string pad = SlotsText(action, true);
    if (pad.empty()) return keys;
    return keys.empty() ? "pad " + pad : keys + "   ·   pad " + pad;
}

void AddRow(engine::Transform& card, int index, const std::string& what, const std::string& keys) {
    auto* row = AddWidget<engine::ui::Panel>(
        "Row_" + std::to_string(index), card, Anchor::Top,
        {0.0f, kRowTop + kRowHeight * static_cast<float>(index)}, {kRowWidth, kRowHeight});
    AddLabel("What", row->transform(), Anchor::Left, {0.0f, 0.0f}, 24.0f, what, kTextColor, true,
             TextAlign::Left)
        ->pivot = glm::vec2(0.0f, 0.5f);
    AddLabel("Keys", row->transform(), Anchor::Right, {0.0f, 0.0f}, 22.0f, keys, kAccent, false,
             TextAlign::Right)
        ->pivot = glm::vec2(1.0f, 0.5f);
}

}  // namespace

std::string SteeringKeysText() {
    std::string text =
        SlotsText(RideAction::SteerLeft, false) + ", " + SlotsText(RideAction::SteerRight, false);
    if (keys::DesktopMouseTilt.Get() == 1) text += "   ·   mouse";
    // A pad steers with what its left slot names, the stick's other half included.
    const SDL_Keycode stick =
        controls::ActiveBindings().Get(RideAction::SteerLeft, controls::kKeySlots);
    if (stick != SDLK_UNKNOWN) {
        std::string name = controls::BindingControls::SlotText(stick);
        if (name.ends_with('-') || name.ends_with('+')) name.pop_back();
        text += "   ·   pad " + name;
    }
    return text;
}

std::string ThrottleKeysText() {
    return KeysText(RideAction::Throttle);
}

std::string BrakeKeysText() {
    return KeysText(RideAction::Brake);
}

std::string HornKeysText() {
    return KeysText(RideAction::Horn);
}

std::string WheelieKeysText() {
    return KeysText(RideAction::Wheelie);
}

void BuildTutorialPanel(engine::Transform& hudRoot) {
    // The shade lets touches through: the ride's pedals work while the card shows.
    engine::ui::Sprite* shade = AddSprite(std::string(object_name::TutorialPanel), hudRoot,
                                          Anchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f}, "", kShade);
    shade->raycastTarget = false;
    engine::GameObject& panel = shade->gameObject();
    engine::ui::Sprite* card =
        AddSprite("Card", panel.transform(), Anchor::Center, {0.0f, -20.0f}, kCardSize,
                  RoundedPlate(kCardSize, kCardRadius), kCardColor);
    engine::Transform& t = card->transform();
    AddLabel("Title", t, Anchor::Top, {0.0f, 24.0f}, 36.0f, "HOW TO RIDE", kAccent, true);
    AddRow(t, 0, "Tilt to steer", SteeringKeysText());
    AddRow(t, 1, "Throttle", ThrottleKeysText());
    AddRow(t, 2, "Brake (hard and fast: a drift)", BrakeKeysText());
    AddRow(t, 3, "Horn", HornKeysText());
    AddRow(t, 4, "Wheelie (a full gauge)", WheelieKeysText());
    AddLabel("TouchHint", t, Anchor::Top, {0.0f, kRowTop + kRowHeight * 5.0f + 4.0f}, 20.0f,
             "On a touch screen: tilt the device, and press the buttons at its edges", kQuietText,
             false);

    auto* tutorial = panel.AddComponent<GameTutorialsController>();
    const float buttonsTop = kCardSize.y - kButtonSize.y - 28.0f;
    tutorial->ignoreBtn =
        AddTextButton(kIgnoreButtonName, t, Anchor::Top, {-kButtonSize.x / 2 - 14.0f, buttonsTop},
                      kButtonSize, "GOT IT", ButtonStyle::Primary, 24.0f);
    tutorial->dontShowBtn =
        AddTextButton(kDontShowButtonName, t, Anchor::Top, {kButtonSize.x / 2 + 14.0f, buttonsTop},
                      kButtonSize, "      DON'T SHOW AGAIN", ButtonStyle::Secondary, 22.0f);
    engine::Transform& dontShow = tutorial->dontShowBtn->transform();
    AddSprite("Box", dontShow, Anchor::Left, {22.0f, 0.0f}, {34.0f, 34.0f}, kBoxIcon, kTextColor)
        ->raycastTarget = false;
    engine::ui::Sprite* tick = AddSprite("CheckSprite", dontShow, Anchor::Left, {22.0f, -4.0f},
                                         {34.0f, 34.0f}, kTickIcon, kAccent);
    tick->raycastTarget = false;
    tick->gameObject().SetActive(false);
    tutorial->checkSprite = &tick->gameObject();

    auto* fade = panel.AddComponent<engine::ui::TweenPlayer>();
    fade->alpha = engine::ui::TweenRange<float>{1.0f, 0.0f};
    fade->duration = kFadeSeconds;
    tutorial->bgTC = fade;
    panel.AddComponent<engine::ui::FocusScope>()->firstSelected =
        &tutorial->ignoreBtn->gameObject();
}

void BuildStartButton(engine::Transform& hudRoot) {
    auto* plate = AddWidget<engine::ui::Panel>(kStartButtonName, hudRoot, Anchor::Bottom,
                                               {0.0f, -40.0f}, {240.0f, 70.0f});
    plate->raycastTarget = false;
    engine::GameObject& object = plate->gameObject();
    auto* button = object.AddComponent<engine::ui::Button>();
    button->navigable = false;
    BindToHud(*button, &GameUIBtnsScript::StartGameBtn);
    engine::ui::Label* caption = AddLabel("StartGameLbl", object.transform(), Anchor::Center,
                                          {0.0f, 0.0f}, 30.0f, "START", kTextColor, true);
    AddSprite("Arrow", caption->transform(), Anchor::Right, {40.0f, 0.0f}, {28.0f, 28.0f}, "arrow",
              kTextColor)
        ->raycastTarget = false;
    auto* stage = object.AddComponent<StartSavannaStage>();
    stage->startGameLbl = caption;
    stage->startBtnUIBtnsScript = object.GetComponent<GameUIBtnsScript>();
}

}  // namespace game::content
