#include "engine/ui/TweenPlayer.h"

#include <glm/common.hpp>

#include "engine/ui/Widget.h"

namespace engine::ui {

void TweenPlayer::Apply(Widget& widget, float f) {
    if (position)
        widget.position = glm::mix(position->from, position->to, f);
    if (scale)
        widget.scale = glm::mix(scale->from, scale->to, f);
    if (alpha)
        widget.alpha = glm::mix(alpha->from, alpha->to, f);
}

}  // namespace engine::ui
