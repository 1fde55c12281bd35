#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == value_)
        return;
    value_ = clamped;
    ShowValue();
    if (onChange)
        onChange(value_);
}

void Slider::Start() {
    Selectable::Start();
    ShowValue();
}

void Slider::OnPointerMove(glm::vec2 point) {
    if (const Widget* track = widget())
        SetValue(math::InverseLerp(track->rect().min.x, track->rect().max.x, point.x));
}

void Slider::ShowValue() {
    if (fill)
        fill->fillAmount = value_;
    if (thumb) {
        if (const Widget* track = widget())
            thumb->position.x = value_ * track->size.x;
    }
}

}  // namespace engine::ui
