#include "game/traffic/WheelSpin.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace game {

glm::vec3 WheelSpinAxis(RotDuration rotDuration, const glm::vec3& xAxis) {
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

void SpinWheels(std::initializer_list<engine::Transform*> wheels, const glm::vec3& axis,
                float degrees) {
    if (axis == glm::vec3(0.0f)) return;
    // One turn for all of a car's wheels: each is the wheel's Rotate about its own axis.
    const glm::quat turn = engine::math::AngleAxis(degrees, axis);
    for (engine::Transform* wheel : wheels) wheel->SetLocalRotation(wheel->localRotation() * turn);
}

}  // namespace game
