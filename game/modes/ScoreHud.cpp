#include "game/modes/ScoreHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/hud/GameUIController.h"

namespace game {
namespace {

using engine::ui::Anchor;

constexpr glm::vec4 kHudText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kHudShade{0.85f, 0.88f, 0.92f, 1.0f};
/// A dark edge round the white readouts, so they read on the sun's glare and on any sky.
constexpr glm::vec4 kReadoutOutline{0.04f, 0.06f, 0.12f, 0.8f};
/// A white edge round the badge's digit, which keeps the colours of the multiplier: the dark
/// red digit on red reads only with it.
constexpr glm::vec4 kBadgeOutline{1.0f, 1.0f, 1.0f, 0.95f};
/// The distance's unit hangs beside its number, which grows to the left.
constexpr float kDistanceUnitGap = 6.0f;

template <class T>
T* MakeWidget(const char* name, engine::Transform& parent, Anchor anchor, glm::vec2 position) {
    auto* widget = engine::GameObject::Create(name, &parent)->AddComponent<T>();
    widget->anchor = anchor;
    widget->position = position;
    return widget;
}

engine::ui::Label* Text(const char* name, engine::Transform& parent, Anchor anchor,
                        glm::vec2 position, float fontSize, const std::string& text = {}) {
    auto* label = MakeWidget<engine::ui::Label>(name, parent, anchor, position);
    label->fontSize = fontSize;
    label->bold = true;
    label->color = kHudText;
    label->text = text;
    label->outlineColor = kReadoutOutline;
    label->outlineWidth = fontSize > 40.0f ? 3.0f : 2.0f;
    return label;
}

void BuildSpeed(GameUIController& hud, engine::Transform& canvas, const std::string& speedUnit) {
    // Both hang from their right edges, so that a longer number grows towards the middle.
    hud.speedLbl = Text("SpeedLbl", canvas, Anchor::TopRight, {-36, 16}, 76, "0");
    Text("SpeedUnitLbl", canvas, Anchor::TopRight, {-38, 98}, 26, speedUnit)->color = kHudShade;
}

void BuildScore(GameUIController& hud, engine::Transform& canvas, const std::string& distanceUnit) {
    hud.PlayerScoreGUI = Text("PlayerScoreGUI", canvas, Anchor::Top, {0, 44}, 52, "0");
    hud.DistanceUILbl =
        Text("DistanceUILbl", canvas, Anchor::Top, {kDistanceUnitGap / 2, 92}, 28, "0.0");
    hud.DistanceUILbl->pivot = glm::vec2(1.0f, 0.0f);
    hud.DistanceUILbl->color = kHudShade;
    auto* unit =
        Text("DistanceUnitLbl", canvas, Anchor::Top, {kDistanceUnitGap, 92}, 28, distanceUnit);
    unit->pivot = glm::vec2(0.0f, 0.0f);
    unit->color = kHudShade;

    hud.multiplierBgSprite =
        MakeWidget<engine::ui::Sprite>("MultiplierBg", canvas, Anchor::Top, {150, 44});
    hud.multiplierBgSprite->size = {84, 46};
    hud.multiplierLabel =
        Text("MultiplierLbl", hud.multiplierBgSprite->transform(), Anchor::Center, {8, 0}, 32, "1");
    hud.multiplierLabel->outlineColor = kBadgeOutline;
    hud.multiplierLabel->outlineWidth = 2.0f;
    engine::ui::Label* sign =
        Text("MultiplierSign", hud.multiplierBgSprite->transform(), Anchor::Left, {18, 0}, 24, "x");
    sign->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.9f);
    sign->outlineWidth = 1.5f;
    // The score shows the badge from multiplier 2 on.
    hud.multiplierBgSprite->gameObject().SetActive(false);
}

}  // namespace

void BuildScoreHud(GameUIController& hud, engine::Transform& canvas, const std::string& speedUnit,
                   const std::string& distanceUnit) {
    BuildSpeed(hud, canvas, speedUnit);
    BuildScore(hud, canvas, distanceUnit);
    hud.centerAnchor =
        MakeWidget<engine::ui::Panel>("CenterAnchor", canvas, Anchor::Center, {0, 0});
    hud.centerAnchor->size = {0, 0};
}

}  // namespace game
