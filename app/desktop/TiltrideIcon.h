#pragma once
// The game's desktop icon: a rider seen from behind, leaning into a bend of the highway
// that runs to the horizon, in the flat low-poly colours of the ride.

#include "app/desktop/IconPainter.h"

namespace tiltride::desktop {

IconPainter TiltrideIcon();

}  // namespace tiltride::desktop
