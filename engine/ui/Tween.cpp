#include "engine/ui/Tween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseIn:
            return t * t;
        case Ease::EaseOut:
            return t * (2.0f - t);
        case Ease::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

void Tween::Play(bool forward) {
    forward_ = forward;
    playing_ = true;
    if (!widget_)
        widget_ = GetComponent<Widget>();
    if (widget_)
        OnPlay(*widget_);
    ApplyNow();
}

void Tween::Sample(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    playing_ = false;
    if (!widget_)
        widget_ = GetComponent<Widget>();
    ApplyNow();
}

void Tween::Update() {
    if (!playing_)
        return;
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    factor_ = std::clamp(factor_ + (forward_ ? step : -step), 0.0f, 1.0f);
    ApplyNow();
    if (factor_ == (forward_ ? 1.0f : 0.0f)) {
        playing_ = false;
        if (onFinished)
            onFinished();
    }
}

void Tween::ApplyNow() {
    if (widget_)
        Apply(*widget_, Evaluate(ease, factor_));
}

}  // namespace engine::ui
