// The close-overtake bonus labels rise, fade out and hide themselves; shown again, they rise
// again from where they were placed.
#include "game/modes/FloatingLabel.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/modes/CloseOvertakeLabelPrefab.h"

namespace game {
namespace {

TEST(FloatingLabelTest, BothBonusLabelsRiseFadeAndHideThemselves) {
    engine::Engine engine;
    auto* anchor = engine::GameObject::Create("CenterAnchor")->AddComponent<engine::ui::Panel>();
    engine::GameObject* left =
        engine::Instantiate(CloseOvertakeLabelPrefab(OvertakeSide::Left), &anchor->transform());
    engine::GameObject* right =
        engine::Instantiate(CloseOvertakeLabelPrefab(OvertakeSide::Right), &anchor->transform());
    auto& leftLabel = *left->GetComponent<engine::ui::Label>();
    auto& rightLabel = *right->GetComponent<engine::ui::Label>();
    const glm::vec2 leftStart = leftLabel.position;
    EXPECT_LT(leftStart.x, 0.0f);
    EXPECT_EQ(rightLabel.position, glm::vec2(-leftStart.x, leftStart.y));
    const float lifetime = left->GetComponent<FloatingLabel>()->lifetime;

    engine.RunFrames(static_cast<int>(lifetime * 30), 1.0f / 60.0f);
    for (const engine::ui::Label* label : {&leftLabel, &rightLabel}) {
        EXPECT_LT(label->position.y, leftStart.y);
        EXPECT_GT(label->alpha, 0.0f);
        EXPECT_LT(label->alpha, 1.0f);
    }
    EXPECT_FLOAT_EQ(leftLabel.position.x, leftStart.x);

    engine.RunFrames(static_cast<int>(lifetime * 30) + 2, 1.0f / 60.0f);
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());

    left->SetActive(true);
    EXPECT_EQ(leftLabel.position, leftStart);
    EXPECT_FLOAT_EQ(leftLabel.alpha, 1.0f);
    engine.RunFrames(static_cast<int>(lifetime * 30), 1.0f / 60.0f);
    EXPECT_LT(leftLabel.position.y, leftStart.y);
    EXPECT_TRUE(left->activeSelf());
}

}  // namespace
}  // namespace game
