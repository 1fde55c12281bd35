#pragma once
// A roadside mover (a tractor, a forklift, a cart): while the rider is alive and closer than
// SignalDistance it rolls along its own forward axis at Speed. Touching anything not on the
// layer it may touch stops it and notes the other's name: it starts again on the next
// physics step once that contact has ended, unless it was the rider, which stops it for good.
//
// It needs a kinematic body and a solid collider on the roadside layer, so that the rider's
// front crash ray sees it.

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerControls;

class EnemyMovement : public engine::Component {
  public:
    /// Objects on this layer do not stop it (in this game, the rider's thrown camera).
    static constexpr int kMayTouchLayer = 11;

    engine::Transform* player = nullptr;       ///< the rider, found by name "Player"
    PlayerControls* playerControls = nullptr;  ///< the rider's, on the same object
    float SignalDistance = 50.0f;              ///< it rolls while the rider is nearer, units
    float Speed = 3.0f;                        ///< units/s
    bool allowMovement = true;                 ///< not stopped by a contact
    std::string collissionGOName;              ///< name of the last object that stopped it

    /// Remembers its place; room for any object's name, so a contact allocates nothing.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    /// Falling asleep (the rider gone by) it goes back to its place, so that it rolls out
    /// from there again when its segment comes round, instead of from wherever it stopped.
    void OnDisable() override;

  private:
    void Touched(const engine::Collision& collision);

    glm::vec3 homePosition_{0.0f};
    glm::quat homeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
