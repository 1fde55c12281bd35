#include "engine/ui/TweenColor.h"

#include <glm/common.hpp>

#include "engine/ui/Widget.h"

namespace engine::ui {

void TweenColor::OnPlay(Widget& widget) {
    if (!startColor_)
        startColor_ = widget.color;
}

void TweenColor::Apply(Widget& widget, float f) {
    widget.color = glm::mix(startColor_.value_or(widget.color), endColor, f);
}

}  // namespace engine::ui
