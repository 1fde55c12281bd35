#pragma once
// Where by the road an actor stands, in a segment's space.

#include "game/content/art/Tuning.h"

namespace game::content {

/// x out beyond the border wall's face on side (0: the rider's right, -x; 1: its left, +x).
float BeyondBorder(const HighwayTuning& highway, int side, float out);

}  // namespace game::content
