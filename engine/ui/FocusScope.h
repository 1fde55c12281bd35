#pragma once
// A page or panel that the keyboard and a gamepad can work: while it is active, the arrow
// keys and the pad's d-pad move a visible focus between its buttons and toggles, and
// Return, Space or the pad's A presses the focused one. When several scopes are active (a
// popup over a pause menu) the one enabled last leads. A control with `navigable` off (a
// ride pedal) is left out. With no scope active the keys are left
// to the game (a ride steers with the arrows). Backing out (Escape, the pad's B, a phone's
// back key) is the game's to decide.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class FocusScope : public Component {
  public:
    /// The control focused when the scope takes over; nullptr: the first in layout order.
    GameObject* firstSelected = nullptr;
    glm::vec4 ringColor{1.0f, 0.86f, 0.2f, 1.0f};  ///< the focus mark around the control
    float ringWidth = 5.0f;                        ///< virtual pixels

    void OnEnable() override;
    void OnDisable() override;

    /// The active scope that leads; nullptr when none is active.
    static FocusScope* Leading();
};

}  // namespace engine::ui
