#include "game/traffic/WheelRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarsObstaclesMovement.h"

namespace game {

void WheelRotation::Start() {
    allowWheelRot = !(keys::GraphicsSettings.Exists() && keys::GraphicsSettings.Get() == 0);
}

void WheelRotation::FixedUpdate() {
    if (!allowWheelRot || !RiderPlaying()) return;
    speed = carsObstaclesMovement->curSpeed * kDegreesPerSpeed;
    const glm::vec3 axis = SpinAxis({1.0f, 0.0f, 0.0f});
    const float degrees = speed * engine::Time::deltaTime();
    for (engine::Transform* wheel :
         {frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel})
        Spin(wheel, axis, degrees);
}

bool WheelRotation::RiderPlaying() const {
    return carsObstaclesMovement->playerControls->CurrentGameState == GameState::Playing;
}

void WheelRotation::Spin(engine::Transform* wheel, const glm::vec3& axis, float degrees) {
    if (axis != glm::vec3(0.0f)) wheel->Rotate(axis, degrees, engine::Space::Self);
}

glm::vec3 WheelRotation::SpinAxis(const glm::vec3& xAxis) const {
    switch (rotDuration) {
        case RotDuration::X:
            return xAxis;
        case RotDuration::Y:
            return {0.0f, 1.0f, 0.0f};
        case RotDuration::Z:
            return {0.0f, 0.0f, 1.0f};
    }
    return glm::vec3(0.0f);
}

}  // namespace game
