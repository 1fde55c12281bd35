#pragma once
// Keyboard and gamepad work of the leading FocusScope, once a frame after the pointers have
// been routed: keeps the focus on one of the scope's controls, moves it with the arrows or the
// d-pad to the nearest control in that direction, presses the focused one on Return, Space or
// the pad's A, and draws the focus mark over everything else.

#include <vector>

#include <glm/vec2.hpp>

namespace engine::ui {

class FocusScope;
class Selectable;

class FocusNavigator {
  public:
    /// selectables: the Selectable of each widget laid out this frame whose object has one,
    /// in drawing order.
    void Navigate(const std::vector<Selectable*>& selectables);
    void DrawMark();
    void Reset();
    /// Drops the focus from a control being destroyed.
    void Forget(const Selectable& control);

    /// The focused control; nullptr while no scope is active.
    Selectable* focused() const { return focused_; }

  private:
    enum class Direction { Up, Down, Left, Right };
    void Gather(const FocusScope& scope, const std::vector<Selectable*>& selectables);
    void Move(Direction direction);
    static glm::vec2 CenterOf(const Selectable& control);

    std::vector<Selectable*> controls_;  ///< the scope's, this frame; kept to allocate nothing
    Selectable* focused_ = nullptr;
    FocusScope* scope_ = nullptr;
};

}  // namespace engine::ui
