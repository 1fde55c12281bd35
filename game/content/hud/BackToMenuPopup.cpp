#include "game/content/hud/BackToMenuPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Sprite.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/ScreenParts.h"
#include "game/hud/GameUIBtnsScript.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

constexpr glm::vec2 kCardSize{640.0f, 320.0f};
constexpr glm::vec2 kButtonSize{230.0f, 76.0f};
constexpr float kButtonsY = 84.0f;       ///< from the card's middle
constexpr float kButtonsApart = 130.0f;  ///< each button's middle from the card's

}  // namespace

engine::GameObject* BuildBackToMenuPopup(engine::Transform& hudRoot) {
    engine::ui::Sprite* card = AddModalCard(kBackToMenuPopupName, hudRoot, kCardSize);
    engine::Transform& t = card->transform();
    AddLabel("Question", t, Anchor::Center, {0.0f, -76.0f}, 36.0f, "BACK TO THE MAIN MENU?",
             kTextColor, true);
    AddLabel("Consequence", t, Anchor::Center, {0.0f, -26.0f}, 24.0f,
             "This ride ends and earns nothing.", kQuietText, false);
    engine::ui::Button* yes =
        AddTextButton(kPopupYesButtonName, t, Anchor::Center, {-kButtonsApart, kButtonsY},
                      kButtonSize, "YES", ButtonStyle::Secondary);
    BindToHud(*yes, &GameUIBtnsScript::BackToMainMenuPopupYesBtn);
    engine::ui::Button* no =
        AddTextButton(kPopupNoButtonName, t, Anchor::Center, {kButtonsApart, kButtonsY},
                      kButtonSize, "NO", ButtonStyle::Primary);
    BindToHud(*no, &GameUIBtnsScript::BackToMainMenuPopupNoBtn);

    engine::GameObject& popup = card->transform().parent()->gameObject();
    popup.AddComponent<engine::ui::FocusScope>()->firstSelected = &no->gameObject();
    popup.SetActive(false);
    return &popup;
}

}  // namespace game::content
