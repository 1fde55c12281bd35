#include "engine/ui/Fill.h"

#include <algorithm>

namespace engine::ui {

render::CanvasRect FillRect(render::CanvasRect rect, float amount, FillDirection direction) {
    const float f = std::clamp(amount, 0.0f, 1.0f);
    switch (direction) {
        case FillDirection::Horizontal:
            rect.max.x = rect.min.x + (rect.max.x - rect.min.x) * f;
            rect.uv.z = rect.uv.x + (rect.uv.z - rect.uv.x) * f;
            break;
        case FillDirection::Vertical:
            rect.min.y = rect.max.y - (rect.max.y - rect.min.y) * f;
            rect.uv.y = rect.uv.w - (rect.uv.w - rect.uv.y) * f;
            break;
    }
    return rect;
}

}  // namespace engine::ui
