// The jump: while `jump` is set (by the wings power-up) the bike's body is carried upward,
// gravity off, until it is high enough over the ground.

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

constexpr float kGroundRayLength = 100.0f;

}  // namespace

void PlayerControls::Jump() {
    engine::RaycastHit ground;
    // Over no ground at all the bike just hangs where it is.
    if (!engine::Physics::Raycast(transform().position(), {0.0f, -1.0f, 0.0f}, kGroundRayLength,
                                  GroundLayer, ground))
        return;
    if (ground.distance > JumpHeight) {
        jump = false;
        JumpSpeed = CacheJumpSpeed;
    }
    bikeRigidBody->MovePosition(bikeRigidBody->position() +
                                transform().up() * JumpSpeed * engine::Time::deltaTime());
}

}  // namespace game
