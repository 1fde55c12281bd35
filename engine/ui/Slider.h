#pragma once
// A horizontal slider: pressing or dragging sets the value from where the pointer is
// across the slider's widget. The fill sprite shows the value as its fill amount; the
// thumb (a child widget anchored to the left edge) sits at the value along the width.

#include <functional>

#include "engine/ui/Selectable.h"

namespace engine::ui {

class Sprite;

class Slider : public Selectable {
  public:
    Sprite* fill = nullptr;
    Widget* thumb = nullptr;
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
