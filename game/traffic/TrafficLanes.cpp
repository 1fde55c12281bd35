#include "game/traffic/TrafficLanes.h"

#include <cmath>

namespace game {

int LaneIndexOf(const TrafficLanes& lanes, float x) {
    const float whole = std::trunc(x);
    for (int i = 0; i < static_cast<int>(lanes.size()); ++i) {
        if (std::trunc(lanes[static_cast<size_t>(i)]) == whole) return i;
    }
    return -1;
}

int NearestLane(const TrafficLanes& lanes, float x) {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(lanes.size()); ++i) {
        if (std::abs(lanes[static_cast<size_t>(i)] - x) <
            std::abs(lanes[static_cast<size_t>(nearest)] - x))
            nearest = i;
    }
    return nearest;
}

}  // namespace game
