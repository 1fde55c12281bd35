#pragma once
// The highway's sky and air: a clear blue sky fading to a pale horizon, fog of the horizon's
// colour from fogStartDistance to fogEndDistance so the road runs into the sky without an
// edge, and a soft ambient light that keeps the shaded sides readable.

#include "game/content/art/Tuning.h"

namespace game::content {

/// Sets the render settings of the running program for the highway.
void ApplyHighwayLook(const HighwayTuning& highway);

}  // namespace game::content
