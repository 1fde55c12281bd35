#pragma once
// The template of "TimeTrialController", which the game scene's set-up clones in the time
// trial: the race (TimeTrialController) with its gate, its sounds and music and its floating
// labels, and the splits and ghost of the best run on the chosen motorbike (TimeTrialSplits).

#include "engine/core/Prefab.h"

namespace game::content {

engine::Prefab TimeTrialControllerTemplate();

}  // namespace game::content
