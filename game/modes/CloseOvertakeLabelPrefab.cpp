#include "game/modes/CloseOvertakeLabelPrefab.h"

#include "game/modes/FloatingLabelPrefab.h"

namespace game {
namespace {

// Beside the screen's middle, clear of the road ahead and of the score at the top.
constexpr float kSideOffset = 220.0f;
constexpr float kHeight = -60.0f;
constexpr glm::vec4 kBonusColor{1.0f, 0.86f, 0.16f, 1.0f};

}  // namespace

engine::Prefab CloseOvertakeLabelPrefab(OvertakeSide side) {
    const bool left = side == OvertakeSide::Left;
    FloatingLabelLook look;
    look.position = {left ? -kSideOffset : kSideOffset, kHeight};
    look.color = kBonusColor;
    return FloatingLabelPrefab(
        left ? "CloseOvertakeAddScoreLabel_L" : "CloseOvertakeAddScoreLabel_R", look);
}

}  // namespace game
