#include "game/traffic/WheelSpin.h"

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

void SpinWheel(engine::Transform* wheel, const glm::vec3& axis, float degrees) {
    if (axis != glm::vec3(0.0f)) wheel->Rotate(axis, degrees, engine::Space::Self);
}

}  // namespace game
