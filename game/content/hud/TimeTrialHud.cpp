#include "game/content/hud/TimeTrialHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPlayer.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/ModeSprites.h"
#include "game/content/hud/ScreenParts.h"
#include "game/hud/GameUIController.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

constexpr float kBarLength = 500.0f;  ///< the icon's run along the bar
constexpr float kBarTop = 134.0f;     ///< under the score and the distance
constexpr float kBarHeight = 10.0f;
constexpr float kSectionGap = 4.0f;
constexpr float kIconSize = 34.0f;
/// The icon's height on its track, as the time trial places it.
constexpr float kIconY = -77.89f;
constexpr glm::vec2 kTimerSize{230.0f, 84.0f};
constexpr glm::vec2 kTimerShown{28.0f, 134.0f};  ///< under the pause button
constexpr glm::vec2 kTimerHidden{-260.0f, 134.0f};
constexpr glm::vec4 kPlate{0.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec4 kIconColor{1.0f, 0.86f, 0.16f, 1.0f};

void BuildProgressBar(engine::Transform& hudRoot, GameUIController& hud) {
    auto* bar = AddWidget<engine::ui::Panel>(kTimeTrialScaleName, hudRoot, Anchor::Top,
                                             {0.0f, kBarTop}, {kBarLength, kBarHeight});
    engine::Transform& t = bar->transform();
    const float section = (kBarLength - 4 * kSectionGap) / 5.0f;
    engine::ui::Sprite** flags[] = {&hud.flag_1_Sprite, &hud.flag_2_Sprite, &hud.flag_3_Sprite,
                                    &hud.flag_4_Sprite, &hud.flag_5_Sprite};
    for (int i = 0; i < 5; ++i) {
        const float x = static_cast<float>(i) * (section + kSectionGap);
        engine::ui::Sprite* flag =
            AddSprite("Flag_" + std::to_string(i + 1), t, Anchor::Left, {x, 0.0f},
                      {section, kBarHeight}, "rounded", glm::vec4(1.0f, 1.0f, 1.0f, 0.7f));
        flag->pivot = glm::vec2(0.0f, 0.5f);
        flag->raycastTarget = false;
        *flags[i] = flag;
    }
    AddSprite("FinishFlag", t, Anchor::Right, {kIconSize * 0.7f, -kIconSize * 0.35f},
              {kIconSize, kIconSize}, kFinishFlagIcon, glm::vec4(1.0f))
        ->raycastTarget = false;
    // The icon's track lies so that the icon's height on it puts the bike on the bar.
    auto* track = AddWidget<engine::ui::Panel>("BikeIconTrack", t, Anchor::Center,
                                               {0.0f, -kIconY - kIconSize * 0.3f}, {0.0f, 0.0f});
    engine::ui::Sprite* icon =
        AddSprite("BikeIcon", track->transform(), Anchor::Center, {-kBarLength / 2, kIconY},
                  {kIconSize, kIconSize}, kBikeIcon, kIconColor);
    icon->raycastTarget = false;
    hud.bikeIcon_T = icon;
    hud.timeTrialScale_GO = &bar->gameObject();
    hud.timeTrialScale_GO->SetActive(false);
}

void BuildTimerBlock(engine::Transform& hudRoot, GameUIController& hud) {
    engine::ui::Sprite* block = AddSprite(kTimerBlockName, hudRoot, Anchor::TopLeft, kTimerHidden,
                                          kTimerSize, RoundedPlate(kTimerSize, 18.0f), kPlate);
    block->raycastTarget = false;
    engine::Transform& t = block->transform();
    AddLabel("Caption", t, Anchor::Left, {18.0f, -22.0f}, 20.0f, "TIME", kQuietText, true,
             engine::render::TextAlign::Left)
        ->pivot = glm::vec2(0.0f, 0.5f);
    engine::ui::Label* clock = AddLabel("TimerLbl", t, Anchor::Right, {-18.0f, 8.0f}, 52.0f, "",
                                        kTextColor, true, engine::render::TextAlign::Right);
    clock->pivot = glm::vec2(1.0f, 0.5f);
    hud.timerLbl = clock;
    auto* slide = block->gameObject().AddComponent<engine::ui::TweenPlayer>();
    slide->position = engine::ui::TweenRange<glm::vec2>{kTimerHidden, kTimerShown};
    slide->duration = 0.4f;
    slide->ease = engine::ui::Ease::EaseOut;
    hud.timeTrialGO_PT = slide;
}

}  // namespace

void BuildTimeTrialHud(engine::Transform& hudRoot, GameUIController& hud) {
    BuildProgressBar(hudRoot, hud);
    BuildTimerBlock(hudRoot, hud);
}

}  // namespace game::content
