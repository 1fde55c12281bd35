#include "game/modes/CloseOvertakeLabelPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPlayer.h"
#include "game/modes/FloatingLabel.h"

namespace game {
namespace {

// Beside the screen's middle, clear of the road ahead and of the score at the top.
constexpr float kSideOffset = 220.0f;
constexpr float kHeight = -60.0f;
constexpr glm::vec4 kBonusColor{1.0f, 0.86f, 0.16f, 1.0f};

engine::GameObject* BuildLabel(const std::string& name, float x, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    auto* label = root->AddComponent<engine::ui::Label>();
    label->anchor = engine::ui::Anchor::Center;
    label->position = {x, kHeight};
    label->fontSize = 44.0f;
    label->bold = true;
    label->color = kBonusColor;
    root->AddComponent<engine::ui::TweenPlayer>();
    root->AddComponent<FloatingLabel>();
    return root;
}

}  // namespace

engine::Prefab CloseOvertakeLabelPrefab(OvertakeSide side) {
    const bool left = side == OvertakeSide::Left;
    const float x = left ? -kSideOffset : kSideOffset;
    const std::string name = left ? "CloseOvertakeAddScoreLabel_L" : "CloseOvertakeAddScoreLabel_R";
    return engine::Prefab{
        name, [name, x](engine::Transform* parent) { return BuildLabel(name, x, parent); }};
}

}  // namespace game
