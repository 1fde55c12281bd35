#pragma once
// What a component implements to hear pointers on its object's widget: the touch or mouse
// landing on it (or a scripted press), lifting, a click (lifted over the same widget), the
// mouse hovering and the pointer moving while pressed. Delivered only to enabled
// components; see PointerEvents for who is asked.

#include <glm/vec2.hpp>

namespace engine::ui {

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;

    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}
    /// Where the pointer is while pressed, at the press and at each move; virtual pixels.
    virtual void OnPointerMove(glm::vec2 /*point*/) {}
};

}  // namespace engine::ui
