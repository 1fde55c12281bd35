#include "game/content/hud/PursuitPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPlayer.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/ModeSprites.h"
#include "game/content/hud/ScreenParts.h"
#include "game/modes/PolicePursuitMenuController.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

constexpr glm::vec2 kPanelSize{400.0f, 92.0f};
constexpr glm::vec2 kShown{0.0f, 132.0f};  ///< under the score and the distance
constexpr glm::vec2 kHidden{0.0f, -120.0f};
constexpr float kStarSize = 42.0f;
constexpr float kStarGap = 8.0f;
constexpr glm::vec2 kBarSize{340.0f, 14.0f};
constexpr glm::vec4 kPlate{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kStarColor{1.0f, 0.84f, 0.12f, 1.0f};
constexpr glm::vec4 kBarBack{1.0f, 1.0f, 1.0f, 0.18f};
constexpr glm::vec4 kBarColor{1.0f, 0.2f, 0.15f, 1.0f};
constexpr glm::vec4 kSirenRed{1.0f, 0.1f, 0.08f, 0.55f};
constexpr glm::vec4 kSirenBlue{0.1f, 0.35f, 1.0f, 0.55f};
constexpr float kGlowWidth = 150.0f;

engine::GameObject* AddGlow(const char* name, engine::Transform& hudRoot, bool left) {
    engine::ui::Sprite* glow = AddSprite(
        name, hudRoot, left ? Anchor::Left : Anchor::Right, {0.0f, 0.0f}, {kGlowWidth, 2000.0f},
        left ? kEdgeGlowLeft : kEdgeGlowRight, left ? kSirenBlue : kSirenRed);
    glow->pivot = glm::vec2(left ? 0.0f : 1.0f, 0.5f);
    glow->raycastTarget = false;
    glow->gameObject().SetActive(false);
    return &glow->gameObject();
}

}  // namespace

void BuildPursuitPanel(engine::Transform& hudRoot) {
    auto* menu = hudRoot.gameObject().AddComponent<PolicePursuitMenuController>();
    menu->policeSireneLightsUI_Left = AddGlow("PoliceSireneLightsUI_Left", hudRoot, true);
    menu->policeSireneLightsUI_Right = AddGlow("PoliceSireneLightsUI_Right", hudRoot, false);

    engine::ui::Sprite* panel = AddSprite(kPursuitPanelName, hudRoot, Anchor::Top, kHidden,
                                          kPanelSize, RoundedPlate(kPanelSize, 20.0f), kPlate);
    panel->raycastTarget = false;
    engine::Transform& t = panel->transform();
    engine::GameObject** stars[] = {&menu->star_1_GO, &menu->star_2_GO, &menu->star_3_GO,
                                    &menu->star_4_GO, &menu->star_5_GO};
    const float rowWidth = 5 * kStarSize + 4 * kStarGap;
    for (int i = 0; i < 5; ++i) {
        const float x =
            -rowWidth / 2 + kStarSize / 2 + static_cast<float>(i) * (kStarSize + kStarGap);
        engine::ui::Sprite* star =
            AddSprite("Star_" + std::to_string(i + 1), t, Anchor::Top, {x, 10.0f},
                      {kStarSize, kStarSize}, kStarIcon, kStarColor);
        star->raycastTarget = false;
        *stars[i] = &star->gameObject();
    }
    AddSprite("PursuitLineBack", t, Anchor::Bottom, {0.0f, -16.0f}, kBarSize, "rounded", kBarBack)
        ->raycastTarget = false;
    engine::ui::Sprite* line =
        AddSprite("PursuitLine", t, Anchor::Bottom, {0.0f, -16.0f}, kBarSize, "rounded", kBarColor);
    line->raycastTarget = false;
    line->fillDirection = engine::ui::FillDirection::Horizontal;
    line->fillAmount = 0.0f;
    menu->pursuitLine_Sprite = line;

    auto* slide = panel->gameObject().AddComponent<engine::ui::TweenPlayer>();
    slide->position = engine::ui::TweenRange<glm::vec2>{kHidden, kShown};
    slide->duration = 0.45f;
    slide->ease = engine::ui::Ease::EaseOut;
    menu->policePursuitMeny_PT = slide;
}

}  // namespace game::content
