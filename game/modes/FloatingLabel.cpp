#include "game/modes/FloatingLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPlayer.h"
#include "engine/ui/Widget.h"

namespace game {

void FloatingLabel::Start() {
    const glm::vec2 start = GetComponent<engine::ui::Widget>()->position;
    auto& tween = *GetComponent<engine::ui::TweenPlayer>();
    tween.duration = lifetime;
    tween.ease = engine::ui::Ease::EaseOut;
    // y grows downwards on the canvas.
    tween.position = engine::ui::TweenRange<glm::vec2>{start, start - glm::vec2(0.0f, riseHeight)};
    tween.alpha = engine::ui::TweenRange<float>{1.0f, 0.0f};
    tween.onFinished = [this] { engine::Destroy(&gameObject()); };
    tween.PlayForward();
}

}  // namespace game
