#pragma once
// Wheel spin of a ten-wheeled truck: the four wheels of WheelRotation plus six more, spun
// about their own left axis for X, at every graphics quality.

#include "game/traffic/WheelRotation.h"

namespace game {

class WheelRotationSemiTruck : public WheelRotation {
  public:
    engine::Transform* rearLeftWheel_1 = nullptr;
    engine::Transform* rearRightWheel_1 = nullptr;
    engine::Transform* mediumLeftWheel_1 = nullptr;
    engine::Transform* mediumRightWheel_1 = nullptr;
    engine::Transform* mediumLeftWheel_2 = nullptr;
    engine::Transform* mediumRightWheel_2 = nullptr;

    void FixedUpdate() override;
    void RotateWheels();
};

}  // namespace game
