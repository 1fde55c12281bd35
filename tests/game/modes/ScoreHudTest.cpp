// The score's HUD on a landscape screen: speed at the top right, score at the top centre
// with the distance and its unit under it and the badge beside it, the badge hidden until it
// is earned; the readouts outlined so they read on any sky.
#include "game/modes/ScoreHud.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "game/hud/GameUIController.h"

namespace game {
namespace {

TEST(ScoreHudTest, SpeedTopRightScoreTopCentreDistanceUnderItBadgeBesideIt) {
    engine::Engine engine;
    engine::GameObject* hudObject = engine::GameObject::Create("GUI_CONTROLLER");
    hudObject->AddComponent<engine::ui::UiRoot>();
    auto& hud = *hudObject->AddComponent<GameUIController>();
    BuildScoreHud(hud, hudObject->transform(), "mph", "mi");
    EXPECT_FALSE(hud.multiplierBgSprite->gameObject().activeSelf());
    hud.multiplierBgSprite->gameObject().SetActive(true);
    hud.PlayerScoreGUI->text = "123456";
    hud.speedLbl->text = "188";
    hud.DistanceUILbl->text = "12.5";
    engine.RunFrame(1.0f / 60.0f);

    const glm::vec2 screen = engine::render::Canvas::Current().virtualSize();
    ASSERT_GT(screen.x, screen.y);
    const engine::ui::Rect speed = hud.speedLbl->rect();
    const engine::ui::Rect score = hud.PlayerScoreGUI->rect();
    const engine::ui::Rect distance = hud.DistanceUILbl->rect();
    const engine::ui::Rect badge = hud.multiplierBgSprite->rect();
    EXPECT_GT(speed.min.x, screen.x * 0.75f);
    EXPECT_LT(speed.max.y, screen.y * 0.2f);
    EXPECT_GT(speed.size().y, score.size().y);
    EXPECT_NEAR(score.center().x, screen.x / 2, 1.0f);
    EXPECT_LT(score.max.y, screen.y * 0.15f);
    EXPECT_GE(distance.min.y, score.max.y - 4.0f);
    EXPECT_GT(badge.min.x, score.max.x);
    EXPECT_LT(badge.min.y, score.max.y);
    EXPECT_NEAR(hud.centerAnchor->rect().center().x, screen.x / 2, 1.0f);
    EXPECT_NEAR(hud.centerAnchor->rect().center().y, screen.y / 2, 1.0f);

    bool unitShown = false;
    const engine::ui::Label* distanceUnit = nullptr;
    for (const engine::Transform* child : hudObject->transform().children()) {
        const auto* label = child->gameObject().GetComponent<engine::ui::Label>();
        unitShown =
            unitShown || (label && label->text == "mph" && label->rect().min.y > speed.min.y);
        if (label && label->text == "mi") distanceUnit = label;
    }
    EXPECT_TRUE(unitShown);
    // The distance reads "12.5 mi", the pair centred under the score.
    ASSERT_NE(distanceUnit, nullptr);
    const engine::ui::Rect unit = distanceUnit->rect();
    EXPECT_GT(unit.min.x, distance.max.x);
    EXPECT_LT(unit.min.x, distance.max.x + 12.0f);
    EXPECT_NEAR(unit.center().y, distance.center().y, 1.0f);
    EXPECT_NEAR((distance.min.x + unit.max.x) / 2, screen.x / 2, 20.0f);

    // Each readout has an outline that stands out from its text.
    for (const engine::ui::Label* readout : std::initializer_list<const engine::ui::Label*>{
             hud.speedLbl, hud.PlayerScoreGUI, hud.DistanceUILbl, distanceUnit}) {
        EXPECT_GT(readout->outlineWidth, 0.0f) << readout->text;
        EXPECT_GT(readout->outlineColor.a, 0.5f) << readout->text;
        EXPECT_LT(readout->outlineColor.r + readout->outlineColor.g + readout->outlineColor.b,
                  readout->color.r + readout->color.g + readout->color.b - 1.5f)
            << readout->text;
    }
    // The badge keeps the multiplier's colours; its digit gets a light edge to read on red.
    EXPECT_GT(hud.multiplierLabel->outlineWidth, 0.0f);
    EXPECT_GT(hud.multiplierLabel->outlineColor.r + hud.multiplierLabel->outlineColor.g +
                  hud.multiplierLabel->outlineColor.b,
              2.5f);
}

}  // namespace
}  // namespace game
