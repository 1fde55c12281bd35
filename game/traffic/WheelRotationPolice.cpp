#include "game/traffic/WheelRotationPolice.h"

#include "engine/core/Time.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"
#include "game/traffic/WheelRotation.h"
#include "game/traffic/WheelSpin.h"

namespace game {

void WheelRotationPolice::Start() {
    allowWheelRot = !(keys::GraphicsSettings.Exists() && keys::GraphicsSettings.Get() == 0);
}

void WheelRotationPolice::FixedUpdate() {
    const CarsObstaclesMovementPolice& car = *carsObstaclesMovement;
    if (!allowWheelRot || car.playerControls->CurrentGameState != GameState::Playing) return;
    speed = car.curSpeed * WheelRotation::kDegreesPerSpeed;
    const glm::vec3 axis = WheelSpinAxis(rotDuration, {1.0f, 0.0f, 0.0f});
    const float degrees = speed * engine::Time::deltaTime();
    SpinWheels({frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel}, axis, degrees);
}

}  // namespace game
