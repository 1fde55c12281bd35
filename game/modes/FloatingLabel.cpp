#include "game/modes/FloatingLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPlayer.h"
#include "engine/ui/Widget.h"

namespace game {

void FloatingLabel::Awake() {
    start_ = GetComponent<engine::ui::Widget>()->position;
    auto& tween = *GetComponent<engine::ui::TweenPlayer>();
    tween.ease = engine::ui::Ease::EaseOut;
    tween.onFinished = [this] { gameObject().SetActive(false); };
}

void FloatingLabel::OnEnable() {
    auto& tween = *GetComponent<engine::ui::TweenPlayer>();
    tween.duration = lifetime;
    // y grows downwards on the canvas.
    tween.position =
        engine::ui::TweenRange<glm::vec2>{start_, start_ - glm::vec2(0.0f, riseHeight)};
    tween.alpha = engine::ui::TweenRange<float>{1.0f, 0.0f};
    tween.Sample(0.0f);
    tween.PlayForward();
}

}  // namespace game
