#include "engine/audio/MotionTracker.h"

#include <glm/geometric.hpp>

namespace engine {

void MotionTracker::Follow(const glm::vec3& position, float dt) {
    if (!seen_) {
        seen_ = true;
        last_ = position;
        return;
    }
    if (dt <= 0.0f)
        return;
    velocity_ = (position - last_) / dt;
    if (glm::length(velocity_) > kMaxSpeed)
        velocity_ = glm::vec3(0.0f);
    last_ = position;
}

}  // namespace engine
