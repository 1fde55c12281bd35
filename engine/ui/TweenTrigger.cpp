#include "engine/ui/TweenTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

void TweenTrigger::OnEnable() {
    if (trigger == Trigger::OnEnable)
        PlayTweens(direction);
}

void TweenTrigger::OnClick() {
    if (trigger == Trigger::OnClick)
        PlayTweens(direction);
}

void TweenTrigger::OnPress(bool pressed) {
    if (trigger != Trigger::OnPress)
        return;
    const bool heldForward = direction != Direction::Backward;
    PlayTweens(pressed == heldForward ? Direction::Forward : Direction::Backward);
}

void TweenTrigger::PlayTweens(Direction way) {
    GameObject& owner = target ? *target : gameObject();
    for (Tween* tween : owner.GetComponents<Tween>()) {
        if (way == Direction::Toggle) {
            tween->Play(tween->playing() ? !tween->forward() : tween->factor() < 1.0f);
        } else {
            tween->Play(way == Direction::Forward);
        }
    }
}

}  // namespace engine::ui
