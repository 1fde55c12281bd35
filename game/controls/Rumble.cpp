#include "game/controls/Rumble.h"

#include "engine/input/Input.h"
#include "game/controls/ControlSettings.h"

namespace game::controls {

void RumbleCrash() {
    if (RumbleOn()) engine::Input::Rumble(1.0f, 0.8f, 0.45f);
}

void RumbleCloseOvertake() {
    // The high-frequency motor alone, briefly: felt, not mistaken for a knock.
    if (RumbleOn()) engine::Input::Rumble(0.0f, 0.35f, 0.12f);
}

}  // namespace game::controls
