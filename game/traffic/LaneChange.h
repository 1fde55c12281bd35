#pragma once
// Which lane change a traffic car tries from its lane. A "left" move goes to the next higher
// lane index (higher x), which is on the left of a car going the rider's way, whatever the
// car's own facing. The side trigger to consult is named in the car's own sense, so an
// oncoming car (turned to face +z) looks through its right trigger for a left move.
//
//   mode     oppositeDirCar  lane  move           side trigger  next attempt after
//   two-way  set             2     left (to 3)    right         0.5 x delay
//   two-way  set             3     right (to 2)   left          0.5 x delay
//   two-way  clear           0     left (to 1)    left          delay
//   two-way  clear           1     right (to 0)   right         delay
//   other    either          1, 2  left or right at random, trigger on that side, delay
//   other    either          0     left (to 1)    left          delay
//   other    either          3     right (to 2)   right         delay
//
// Any other case (a two-way car outside its two lanes, a car between lanes) has no move.

#include <optional>

namespace game {

struct LaneChange {
    bool left;                ///< to the next higher lane index; otherwise the next lower
    bool consultLeftTrigger;  ///< the car's own left side trigger; otherwise its right one
    float delayFactor;        ///< of nextTryToTurnDelay until the next attempt
};

/// The move for a car in lane (-1: between lanes); random for the two middle lanes outside
/// the two-way mode.
std::optional<LaneChange> ChooseLaneChange(int modeIndex, bool oppositeDirCar, int lane);

}  // namespace game
