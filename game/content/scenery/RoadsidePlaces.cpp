#include "game/content/scenery/RoadsidePlaces.h"

#include <cstddef>

namespace game::content {

float BeyondBorder(const HighwayTuning& highway, int side, float out) {
    const float face = highway.BarrierFaceXs()[static_cast<std::size_t>(side)];
    return side == 0 ? face - out : face + out;
}

}  // namespace game::content
