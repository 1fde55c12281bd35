#pragma once
// Follows a position from frame to frame to know how fast it moves, for the doppler
// shift. A jump no vehicle could make (an object taken from a pool and placed elsewhere)
// counts as standing still, so it does not chirp.

#include <glm/vec3.hpp>

namespace engine {

class MotionTracker {
  public:
    static constexpr float kMaxSpeed = 150.0f;  ///< m/s; faster is a jump

    /// dt: game seconds since the last call; 0 (a paused game) keeps the last velocity.
    void Follow(const glm::vec3& position, float dt);
    const glm::vec3& velocity() const { return velocity_; }

  private:
    glm::vec3 last_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool seen_ = false;
};

}  // namespace engine
