#pragma once

namespace game {

/// Offers the road world to `--trace`: the generator's world being placed, the run's
/// progress, the number of segments and of seeded obstacles on the road, how far ahead the
/// road reaches; the curve
/// controller's bend ("_QOffset") and bend distance ("_Dist").
void RegisterWorldTraceFields();

}  // namespace game
