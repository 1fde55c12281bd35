#pragma once
// What turns with the handlebar besides the forks and the wheel, in the steering pivot's
// space: the bar of each build with its grips and levers, the trail bike's hand guards, the
// mirrors' stalks and housings, and the housings of the instruments on the bar.

#include "game/content/bikes/MotorbikeModel.h"

namespace game::content {

class MeshParts;

/// The bar, grips, levers, mirror stalks and housings of look's build.
void AddHandlebar(MeshParts& parts, const BikeLook& look);
/// The housings of the instruments that sit on the bar (none for a tank dial).
void AddBarInstrumentHousings(MeshParts& parts, const BikeLook& look);

}  // namespace game::content
