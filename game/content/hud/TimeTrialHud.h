#pragma once
// The time trial's pieces of the HUD, hidden in the other modes: the progress bar under the
// score (five sections, the one being ridden in green, the bike icon running along it and the
// chequered flag at its end), and the timer block under the pause button, which slides in
// from the left 1.5 s into the race and out again at its end.

namespace game {
class GameUIController;
}

namespace engine {
class Transform;
}

namespace game::content {

inline constexpr const char* kTimeTrialScaleName = "TimeTrialScale";
inline constexpr const char* kTimerBlockName = "TimeTrialTimer";

/// Builds both under hudRoot and hands them to the HUD.
void BuildTimeTrialHud(engine::Transform& hudRoot, GameUIController& hud);

}  // namespace game::content
