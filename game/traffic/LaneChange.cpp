#include "game/traffic/LaneChange.h"

#include "engine/core/Random.h"
#include "game/traffic/TrafficMode.h"

namespace game {

std::optional<LaneChange> ChooseLaneChange(int modeIndex, bool oppositeDirCar, int lane) {
    if (modeIndex == kTwoWayModeIndex) {
        if (oppositeDirCar) {
            if (lane == 2) return LaneChange{true, false, 0.5f};
            if (lane == 3) return LaneChange{false, true, 0.5f};
            return std::nullopt;
        }
        if (lane == 0) return LaneChange{true, true, 1.0f};
        if (lane == 1) return LaneChange{false, false, 1.0f};
        return std::nullopt;
    }
    switch (lane) {
        case 0:
            return LaneChange{true, true, 1.0f};
        case 1:
        case 2: {
            const bool left = engine::Random::Range(0, 2) == 0;
            return LaneChange{left, left, 1.0f};
        }
        case 3:
            return LaneChange{false, false, 1.0f};
        default:
            return std::nullopt;
    }
}

}  // namespace game
