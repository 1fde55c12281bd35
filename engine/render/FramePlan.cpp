#include "engine/render/FramePlan.h"

namespace engine::render {

glm::vec3 Bend::Apply(glm::vec3 viewPosition) const {
    if (dist <= 0.0f) return viewPosition;
    const float k = viewPosition.z / dist;
    return viewPosition + glm::vec3(qOffset) * (k * k);
}

}  // namespace engine::render
