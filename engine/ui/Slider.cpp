#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == value_) return;
    value_ = clamped;
    ShowValue();
    if (onChange) onChange(value_);
}

void Slider::Start() {
    Selectable::Start();
    ShowValue();
}

void Slider::OnPointerMove(glm::vec2 point) {
    const Widget* track = widget();
    if (!track) return;
    const Rect& r = track->rect();
    SetValue(vertical ? math::InverseLerp(r.min.y, r.max.y, point.y)
                      : math::InverseLerp(r.min.x, r.max.x, point.x));
}

void Slider::ShowValue() {
    if (fill) fill->fillAmount = value_;
    if (thumb) {
        if (const Widget* track = widget()) {
            if (vertical)
                thumb->position.y = value_ * track->size.y;
            else
                thumb->position.x = value_ * track->size.x;
        }
    }
}

}  // namespace engine::ui
