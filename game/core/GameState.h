#pragma once
// The state of a ride, held by the rider in CurrentGameState and read by nearly every
// component of the game scene, which does its per-frame work only while Playing.

#include <cstdint>

namespace game {

enum class GameState : std::int32_t {
    Stopped = 0,  ///< not playing; the rider still rolls on at its last speed
    Playing = 1,
    Pause = 2,  ///< the rider holds the time scale at 0
    Dead = 3,   ///< crashed; the game-over screen takes over
};

}  // namespace game
