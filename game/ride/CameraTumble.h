#pragma once
// The thrown crash camera's somersault. Bodies take no spin of their own, so while the
// camera flies it is turned head over heels about the level axis across its flight, faster
// the harder it was thrown; its first solid contact hands it over to the simulation alone.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class CameraTumble : public engine::Component {
  public:
    /// Degrees per second of turn for each unit per second of the throw, and the limits.
    static constexpr float kDegreesPerThrowSpeed = 8.0f;
    static constexpr float kMinDegreesPerSecond = 180.0f;
    static constexpr float kMaxDegreesPerSecond = 720.0f;

    glm::vec3 axis{1.0f, 0.0f, 0.0f};  ///< world axis it turns about, unit length
    float degreesPerSecond = 0.0f;

    /// Starts the somersault for a throw at this velocity (units per second, level).
    void Throw(const glm::vec3& throwVelocity);

    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
