#pragma once
// Turns this frame's touches (the left mouse button's included) and the mouse position
// into presses, moves, releases, clicks and hover on the widgets. A touch belongs to the
// widget it landed on until it lifts; lifting over that same widget is a click. A second
// finger on a widget already held does not press it again, and it is released when the
// last finger lifts. Only the topmost widget under a pointer is hit: one that takes no
// pointer events itself passes them to the nearest object above it that does, and with
// none it simply blocks what lies beneath.

#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Widget;

class PointerRouter {
  public:
    /// widgets: this frame's layout in drawing order; live: every active object of the
    /// trees (a held or hovered object missing from it is forgotten without events).
    void Route(const std::vector<Widget*>& widgets, const std::vector<const GameObject*>& live);
    void Reset();

    /// The object that takes a pointer at point, or nullptr.
    static GameObject* TargetAt(const std::vector<Widget*>& widgets, glm::vec2 point);

  private:
    struct Press {
        long long fingerId;
        GameObject* target;
    };
    bool IsHeld(const GameObject* target) const;
    /// Ends a finger's press; a click when it lifted over its widget.
    void Release(size_t press, bool click);
    void RouteHover(const std::vector<Widget*>& widgets);

    std::vector<Press> presses_;
    std::vector<long long> fingers_;  ///< this frame's; kept, so a touch allocates nothing
    GameObject* hovered_ = nullptr;
};

}  // namespace engine::ui
