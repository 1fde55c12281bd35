#pragma once
// Fades the colour of the widget on its object to an end colour; backward returns to the
// colour it had when it was first played.

#include <optional>

#include <glm/vec4.hpp>

#include "engine/ui/Tween.h"

namespace engine::ui {

class TweenColor : public Tween {
  public:
    glm::vec4 endColor{1.0f};

  protected:
    void OnPlay(Widget& widget) override;
    void Apply(Widget& widget, float easedFactor) override;

  private:
    std::optional<glm::vec4> startColor_;
};

}  // namespace engine::ui
