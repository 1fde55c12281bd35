#include "game/traffic/WheelRotationSemiTruck.h"

#include "engine/core/Time.h"
#include "game/traffic/CarsObstaclesMovement.h"
#include "game/traffic/WheelSpin.h"

namespace game {

void WheelRotationSemiTruck::FixedUpdate() {
    RotateWheels();
}

void WheelRotationSemiTruck::RotateWheels() {
    if (!RiderPlaying()) return;
    speed = carsObstaclesMovement->curSpeed * kDegreesPerSpeed;
    const glm::vec3 axis = SpinAxis({-1.0f, 0.0f, 0.0f});
    const float degrees = speed * engine::Time::deltaTime();
    SpinWheels({frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel, rearLeftWheel_1,
                rearRightWheel_1, mediumLeftWheel_1, mediumRightWheel_1, mediumLeftWheel_2,
                mediumRightWheel_2},
               axis, degrees);
}

}  // namespace game
