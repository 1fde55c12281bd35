#include "game/content/hud/GameHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiRoot.h"
#include "game/content/hud/GameScreens.h"
#include "game/content/hud/HudSprites.h"
#include "game/core/GameNames.h"
#include "game/hud/GameUIController.h"
#include "game/modes/ScoreHud.h"
#include "game/ride/BrokenScreens.h"
#include "game/ride/InputsControllers.h"
#include "game/ride/RearUpBtn.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.38f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kMargin = 28.0f;
constexpr float kPedalSize = 210.0f;  ///< throttle and brake
constexpr float kSmallButtonSize = 112.0f;
constexpr float kSmallButtonGap = 20.0f;
/// The small buttons sit nearer the bottom edge than the pedals, clear of the sports bike's
/// low mirrors.
constexpr float kSmallButtonMargin = 14.0f;

engine::ui::Sprite* AddSprite(const char* name, engine::Transform& parent, Anchor anchor,
                              glm::vec2 position, glm::vec2 size, const char* spriteName,
                              glm::vec4 color) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto* sprite = object->AddComponent<engine::ui::Sprite>();
    sprite->anchor = anchor;
    sprite->position = position;
    sprite->size = size;
    sprite->spriteName = spriteName;
    sprite->color = color;
    return sprite;
}

/// A round button; pressing shrinks it a little so a tap feels pushed in.
engine::GameObject* AddButtonBase(const char* name, engine::Transform& parent, Anchor anchor,
                                  glm::vec2 position, float size, glm::vec4 color) {
    engine::ui::Sprite* back =
        AddSprite(name, parent, anchor, position, {size, size}, "circle", color);
    engine::GameObject& object = back->gameObject();
    object.AddComponent<engine::ui::Button>();
    object.AddComponent<engine::ui::ButtonScale>();
    return &object;
}

/// The button's icon, drawn over everything added to the button before it.
void AddIcon(engine::GameObject& button, float size, const char* icon) {
    AddSprite("Icon", button.transform(), Anchor::Center, {0.0f, 0.0f},
              {size * 0.55f, size * 0.55f}, icon, kWhite)
        ->raycastTarget = false;
}

engine::GameObject* AddButton(const char* name, engine::Transform& parent, Anchor anchor,
                              glm::vec2 position, float size, glm::vec4 color, const char* icon) {
    engine::GameObject* button = AddButtonBase(name, parent, anchor, position, size, color);
    AddIcon(*button, size, icon);
    return button;
}

engine::GameObject* AddRideButton(const char* name, engine::Transform& parent, Anchor anchor,
                                  glm::vec2 position, float size, glm::vec4 color, const char* icon,
                                  ButtonName buttonName) {
    engine::GameObject* button = AddButton(name, parent, anchor, position, size, color, icon);
    button->AddComponent<InputsControllers>()->buttonName = buttonName;
    return button;
}

}  // namespace

GameHud BuildGameHud() {
    engine::ui::SpriteAtlas& atlas = engine::ui::SpriteAtlas::Current();
    AddHudSprites(atlas);
    AddBrokenScreenShapes(atlas);
    atlas.Build();
    GameHud hud;
    hud.root = engine::GameObject::Create(std::string(object_name::GuiController));
    hud.root->AddComponent<engine::ui::UiRoot>();
    hud.controller = hud.root->AddComponent<GameUIController>();
    engine::Transform& t = hud.root->transform();

    AddButton(kPauseButtonName, t, Anchor::TopLeft, {kMargin, 14.0f}, 104.0f, kBackdrop,
              kPauseIcon);
    BuildScoreHud(*hud.controller, t);
    engine::ui::Sprite* warning =
        AddSprite("BrakesDriftDangeurIcon", t, Anchor::Top, {0.0f, 150.0f}, {120.0f, 104.0f},
                  kWarningIcon, {1.0f, 0.78f, 0.1f, 1.0f});
    warning->raycastTarget = false;
    hud.controller->brakesDriftDangeurIcon = &warning->gameObject();
    hud.controller->brakesDriftDangeurIcon->SetActive(false);

    AddRideButton(kBrakeButtonName, t, Anchor::BottomLeft, {kMargin, -kMargin}, kPedalSize,
                  {0.86f, 0.2f, 0.16f, 0.78f}, kBrakeIcon, ButtonName::deccBtn);
    AddRideButton(kThrottleButtonName, t, Anchor::BottomRight, {-kMargin, -kMargin}, kPedalSize,
                  {0.18f, 0.72f, 0.26f, 0.78f}, kThrottleIcon, ButtonName::accelBtn);
    // The small buttons sit low beside the pedals, under the mirrors and the handlebar's ends:
    // higher up they would hide the lanes ahead and, on a 4:3 screen, the mirrors.
    const float besidePedal = kMargin + kPedalSize + kSmallButtonGap;
    AddRideButton(kHornButtonName, t, Anchor::BottomLeft, {besidePedal, -kSmallButtonMargin},
                  kSmallButtonSize, {0.96f, 0.74f, 0.1f, 0.8f}, kHornIcon,
                  ButtonName::signalBeepBtn);

    // The wheelie button: its orange fill rises with the wheelie's charge, under the icon.
    hud.rearUpBtn = AddButtonBase(kWheelieButtonName, t, Anchor::BottomRight,
                                  {-besidePedal, -kSmallButtonMargin}, kSmallButtonSize, kBackdrop);
    engine::ui::Sprite* charge =
        AddSprite("RearUpCharge", hud.rearUpBtn->transform(), Anchor::Stretch, {0.0f, 0.0f},
                  {0.0f, 0.0f}, "circle", {1.0f, 0.55f, 0.1f, 0.9f});
    charge->fillDirection = engine::ui::FillDirection::Vertical;
    charge->fillAmount = 0.0f;
    charge->raycastTarget = false;
    AddIcon(*hud.rearUpBtn, kSmallButtonSize, kWheelieIcon);
    hud.rearUpBtn->AddComponent<RearUpBtn>();
    hud.controller->rearUpBtn_Sprite = charge;
    AddBrokenScreens(*hud.root, *hud.controller);
    AttachGameScreens(hud);
    return hud;
}

}  // namespace game::content
