#pragma once
// The highway's road world generator, "WorldManagerHighway" (tag "GameManager"), with its two
// worlds: the woods (pine woods, and now and then a sign gantry) and the open country (an
// overpass as its entry, then farmland). Runs of each world last 3 to 5 further segments.

#include "engine/core/Prefab.h"
#include "game/content/art/Tuning.h"

namespace game::content {

inline constexpr const char* kHighwayWorldManagerName = "WorldManagerHighway";

engine::Prefab HighwayWorldManager(const HighwayTuning& highway);

}  // namespace game::content
