#include "game/content/hud/ScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TweenPlayer.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/ScreenSprites.h"
#include "game/hud/GameUIBtnsScript.h"
#include "game/hud/MessageBlock.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

constexpr glm::vec4 kPrimaryPlate{0.96f, 0.6f, 0.1f, 1.0f};
constexpr glm::vec4 kPrimaryCaption{0.12f, 0.07f, 0.0f, 1.0f};
constexpr glm::vec4 kSecondaryPlate{0.22f, 0.27f, 0.36f, 1.0f};
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec2 kMessageSize{860.0f, 50.0f};
constexpr float kButtonRadius = 16.0f;

}  // namespace

std::string RoundedPlate(glm::vec2 size, float radius) {
    return PlateSprite(engine::ui::SpriteAtlas::Current(), size, radius);
}

engine::ui::Button* AddTextButton(const std::string& name, engine::Transform& parent, Anchor anchor,
                                  glm::vec2 position, glm::vec2 size, const std::string& caption,
                                  ButtonStyle style, float fontSize) {
    const bool primary = style == ButtonStyle::Primary;
    engine::ui::Sprite* plate =
        AddSprite(name, parent, anchor, position, size, RoundedPlate(size, kButtonRadius),
                  primary ? kPrimaryPlate : kSecondaryPlate);
    engine::GameObject& object = plate->gameObject();
    auto* button = object.AddComponent<engine::ui::Button>();
    object.AddComponent<engine::ui::ButtonScale>();
    AddLabel("Caption", object.transform(), Anchor::Center, {0.0f, 0.0f}, fontSize, caption,
             primary ? kPrimaryCaption : kTextColor, true);
    return button;
}

void BindToHud(engine::ui::Button& button, void (GameUIBtnsScript::*handler)()) {
    auto* script = button.gameObject().AddComponent<GameUIBtnsScript>();
    button.onClick = [script, handler] { (script->*handler)(); };
}

engine::ui::Sprite* AddModalCard(const std::string& name, engine::Transform& parent,
                                 glm::vec2 size) {
    engine::ui::Sprite* backdrop =
        AddSprite(name, parent, Anchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f}, "", kDim);
    return AddSprite("Card", backdrop->transform(), Anchor::Center, {0.0f, 0.0f}, size,
                     RoundedPlate(size, kCardRadius), kCardColor);
}

MessageBlock* AddMessageBlock(const std::string& name, engine::Transform& parent,
                              glm::vec2 position) {
    engine::ui::Sprite* pill =
        AddSprite(name, parent, Anchor::Top, position, kMessageSize,
                  RoundedPlate(kMessageSize, kMessageSize.y * 0.5f), {0.0f, 0.0f, 0.0f, 0.82f});
    pill->raycastTarget = false;
    engine::GameObject& object = pill->gameObject();
    auto* message = object.AddComponent<MessageBlock>();
    message->label = AddLabel("Text", object.transform(), Anchor::Center, {0.0f, 0.0f}, 24.0f, "",
                              kTextColor, true);
    message->maxTextWidth = kMessageSize.x - 40.0f;
    auto* tween = object.AddComponent<engine::ui::TweenPlayer>();
    tween->alpha = engine::ui::TweenRange<float>{0.0f, 1.0f};
    tween->position =
        engine::ui::TweenRange<glm::vec2>{position + glm::vec2(0.0f, 12.0f), position};
    tween->duration = 0.25f;
    tween->ease = engine::ui::Ease::EaseOut;
    message->tween = tween;
    object.SetActive(false);
    return message;
}

}  // namespace game::content
