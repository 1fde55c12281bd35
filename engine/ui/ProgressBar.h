#pragma once
// A bar filled to its value over a background, both in the same sprite shape.

#include <string>

#include "engine/ui/Fill.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ProgressBar : public Widget {
  public:
    float value = 0.0f;  ///< 0..1 of the bar filled
    FillDirection fillDirection = FillDirection::Horizontal;
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 0.5f};  ///< color paints the filled part
    std::string spriteName;                             ///< empty: plain rects

    void Draw(render::Canvas& canvas) const override;
};

}  // namespace engine::ui
