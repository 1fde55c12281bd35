#pragma once
// Partly drawn sprites and bars: the drawn rect and its texture window shrink together, so
// the shown part is not squeezed.

#include "engine/render/Canvas.h"

namespace engine::ui {

enum class FillDirection {
    Horizontal,  ///< fills from the left edge to the right
    Vertical,    ///< fills from the bottom edge up
};

/// The part of rect shown at amount (clamped to 0..1); empty at 0.
render::CanvasRect FillRect(render::CanvasRect rect, float amount, FillDirection direction);

}  // namespace engine::ui
