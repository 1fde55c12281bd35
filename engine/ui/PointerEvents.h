#pragma once
// Delivery of pointer events to the handlers of one scene object, shared by touches, the
// mouse and input scripts. While the object's Selectable (if it has one) is not
// interactable, presses, clicks and moves are dropped; releases and hover ends always go
// through, so every handler that saw a press also sees it end.

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

class PointerEvents {
  public:
    /// The object has an enabled component that takes pointer events.
    static bool HasHandlers(const GameObject& object);
    /// The object, or the nearest one above it, that has handlers; nullptr when none.
    static GameObject* TargetOf(GameObject& hit);
    /// No Selectable on the object says otherwise.
    static bool Interactable(const GameObject& object);

    static void Press(GameObject& object, bool pressed);
    static void Click(GameObject& object);
    static void Hover(GameObject& object, bool over);
    static void Move(GameObject& object, glm::vec2 point);
};

}  // namespace engine::ui
