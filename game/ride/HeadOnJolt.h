#pragma once
// A head-on crash as the rider feels it: the bike bounces back off what it ran into and
// keels over a little, and the view nods down hard and shakes before it settles behind the
// cracked glass. It sits on the rider's object and moves the rider back, leans the bike with
// its camera (bikeAndCamera) and shakes the camera about its pose at the crash. The camera
// stays on the bike: only a car touched from the side throws it.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class HeadOnJolt : public engine::Component {
  public:
    static constexpr float kReboundDistance = 1.8f;  ///< metres back, out of what it hit
    static constexpr float kReboundSeconds = 0.3f;
    static constexpr float kNodDegrees = 10.0f;  ///< the view's first nod, downwards
    static constexpr float kShake = 0.06f;       ///< the camera's first shake, metres
    static constexpr float kSeconds = 1.2f;      ///< then it is still
    static constexpr float kKeelDegrees = 7.0f;  ///< the lean the bike comes to rest at

    engine::Transform* camera = nullptr;         ///< the rider's camera, a child of this object
    engine::Transform* bikeAndCamera = nullptr;  ///< leans the bike and camera as one

    /// Starts the jolt from where the rider and its camera are now; again changes nothing.
    void Jolt();
    bool jolted() const { return jolted_; }

    void LateUpdate() override;

  private:
    glm::vec3 riderStart_{0.0f};
    glm::vec3 back_{0.0f};  ///< world direction of the rebound, unit
    glm::vec3 cameraRest_{0.0f};
    glm::quat cameraRestRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat bikeRestRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float elapsed_ = 0.0f;
    bool jolted_ = false;
};

}  // namespace game
