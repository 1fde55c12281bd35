#pragma once
// The ride's actions as the player's bindings (ActiveBindings) make them, this frame. Without
// a platform input (the null input system) no action is held.

#include "game/controls/RideAction.h"

namespace game::controls {

class RideInput {
  public:
    static bool Held(RideAction action);
    static bool Pressed(RideAction action);
    static bool Released(RideAction action);

    /// The ride should pause now: a pause binding was pressed, or the gamepad that steered
    /// was unplugged (the rider would otherwise ride on unsteered). True for one frame.
    static bool PauseRequested();
};

}  // namespace game::controls
