#pragma once
// The pad in the player's hands answers the ride: a hard shake on a crash and a light tap on
// a close overtake, where the pad has motors and the player has not turned it off
// ("ControlsRumble").

namespace game::controls {

void RumbleCrash();
void RumbleCloseOvertake();

}  // namespace game::controls
