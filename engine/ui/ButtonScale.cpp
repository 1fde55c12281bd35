#include "engine/ui/ButtonScale.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

void ButtonScale::Start() {
    widget_ = GetComponent<Widget>();
    if (widget_)
        restScale_ = widget_->scale;
}

void ButtonScale::Update() {
    if (!widget_)
        return;
    const float target = pressed_ ? pressedScale : 1.0f;
    const float step = duration > 0.0f
                           ? std::fabs(1.0f - pressedScale) / duration * Time::unscaledDeltaTime()
                           : 1.0f;
    current_ = math::MoveTowards(current_, target, step);
    widget_->scale = restScale_ * current_;
}

void ButtonScale::OnDisable() {
    pressed_ = false;
    current_ = 1.0f;
    if (widget_)
        widget_->scale = restScale_;
}

}  // namespace engine::ui
