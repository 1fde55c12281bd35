#pragma once
// Moves, scales and fades the widget on its object: each part given plays from its `from`
// (factor 0) to its `to` (factor 1); parts left out are not touched.

#include <optional>

#include <glm/vec2.hpp>

#include "engine/ui/Tween.h"

namespace engine::ui {

template <class T>
struct TweenRange {
    T from;
    T to;
};

class TweenPlayer : public Tween {
  public:
    std::optional<TweenRange<glm::vec2>> position;  ///< virtual pixels
    std::optional<TweenRange<float>> scale;
    std::optional<TweenRange<float>> alpha;

  protected:
    void Apply(Widget& widget, float easedFactor) override;
};

}  // namespace engine::ui
