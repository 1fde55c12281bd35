#include "game/traffic/WheelRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarsObstaclesMovement.h"
#include "game/traffic/WheelSpin.h"

namespace game {

void WheelRotation::Start() {
    allowWheelRot = !(keys::GraphicsSettings.Exists() && keys::GraphicsSettings.Get() == 0);
}

void WheelRotation::FixedUpdate() {
    if (!allowWheelRot || !RiderPlaying()) return;
    speed = carsObstaclesMovement->curSpeed * kDegreesPerSpeed;
    const glm::vec3 axis = SpinAxis({1.0f, 0.0f, 0.0f});
    const float degrees = speed * engine::Time::deltaTime();
    SpinWheels({frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel}, axis, degrees);
}

bool WheelRotation::RiderPlaying() const {
    return carsObstaclesMovement->playerControls->CurrentGameState == GameState::Playing;
}

glm::vec3 WheelRotation::SpinAxis(const glm::vec3& xAxis) const {
    return WheelSpinAxis(rotDuration, xAxis);
}

}  // namespace game
