#pragma once
// A slider: pressing or dragging sets the value from where the pointer is across the
// slider's widget, left to right, or top to bottom for a vertical one (a scroll bar). The
// fill sprite shows the value as its fill amount; the thumb (a child widget anchored to the
// left edge, or the top edge of a vertical one) sits at the value along the slider.

#include <functional>

#include "engine/ui/Selectable.h"

namespace engine::ui {

class Sprite;

class Slider : public Selectable {
  public:
    Sprite* fill = nullptr;
    Widget* thumb = nullptr;
    bool vertical = false;  ///< value 0 at the top, 1 at the bottom
    std::function<void(float value)> onChange;

    float value() const { return value_; }
    /// Clamped to 0..1; calls onChange when the value changes.
    void SetValue(float value);

    void Start() override;
    void OnPointerMove(glm::vec2 point) override;

  private:
    void ShowValue();

    float value_ = 0.0f;
};

}  // namespace engine::ui
