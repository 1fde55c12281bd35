#include "game/content/services/HousePromos.h"

#include <array>
#include <cstddef>

#include "game/content/services/ServiceSprites.h"
#include "game/core/GameNames.h"

namespace game::content {
namespace {

const std::array<HousePromo, 5>& Promos() {
    static const std::array<HousePromo, 5> promos{{
        {mode::TwoWayMode,
         {},
         "TWO-WAY TRAFFIC",
         "Ride the oncoming lanes: every second there pays",
         kTwoWayIcon,
         {1.0f, 0.78f, 0.2f, 1.0f},
         {0.32f, 0.55f, 0.8f, 1.0f}},
        {mode::PolicePursuitMode,
         {},
         "POLICE PURSUIT",
         "Pass a patrol car fast and it gives chase",
         kPoliceIcon,
         {0.35f, 0.6f, 1.0f, 1.0f},
         {0.14f, 0.18f, 0.36f, 1.0f}},
        {mode::TimeTrialMode,
         {},
         "TIME TRIAL",
         "Fifteen kilometres, four checkpoints, one clock",
         kStopwatchIcon,
         {0.5f, 0.95f, 0.55f, 1.0f},
         {0.2f, 0.42f, 0.32f, 1.0f}},
        {{},
         location::Desert,
         "THE DESERT",
         "Dunes, rocks and cacti along an open road",
         kCactusIcon,
         {0.4f, 0.8f, 0.35f, 1.0f},
         {0.93f, 0.74f, 0.45f, 1.0f}},
        {{},
         location::City,
         "THE CITY",
         "Street lights at dusk and buildings close to the road",
         kSkylineIcon,
         {1.0f, 0.6f, 0.3f, 1.0f},
         {0.3f, 0.22f, 0.4f, 1.0f}},
    }};
    return promos;
}

}  // namespace

const HousePromo& NextHousePromo(std::string_view chosenMode, std::string_view chosenLocation) {
    // In turn rather than drawn: the ride's random numbers stay the ride's.
    static std::size_t next = 0;
    const auto& promos = Promos();
    for (std::size_t tried = 0; tried < promos.size(); ++tried) {
        const HousePromo& promo = promos[next++ % promos.size()];
        const bool chosen = (!promo.mode.empty() && promo.mode == chosenMode) ||
                            (!promo.location.empty() && promo.location == chosenLocation);
        if (!chosen) return promo;
    }
    return promos[0];
}

}  // namespace game::content
