#pragma once
// The modes' panels of the in-game HUD, added over the ride's widgets and under the screens
// around the ride (pause menu, popup, results), so the pause menu covers them and the results
// hide them with the rest of the ride's HUD: the time trial's progress bar and timer block, the
// police pursuit's panel and siren glow, the tutorial and the start button.

namespace game::content {

struct GameHud;

void AttachModeHud(const GameHud& hud);

}  // namespace game::content
