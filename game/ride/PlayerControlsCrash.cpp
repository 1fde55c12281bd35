// The rider's own crash check, the front ray, and the crash itself. The contacts with cars
// and walls are judged by CheckDeathReservCollider on the same object.

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LensFlare.h"
#include "game/core/GameNames.h"
#include "game/ride/ObstaclesTypeCol_GameOver.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

/// The ray starts this far behind the rider, so that an obstacle the bike's nose is already
/// in is still seen.
constexpr float kRayBackOffset = 1.2f;
constexpr float kRayLength = 10.0f;

}  // namespace

void PlayerControls::CheckDeath() {
    if (dead) return;
    const glm::vec3 facing = transform().forward();
    const glm::vec3 origin = transform().position() - facing * kRayBackOffset;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, facing, kRayLength, EnemyAndWallLayer, hit)) return;
    // Border walls run alongside the road; one seen ahead is a bend, and the walls kill
    // only by a fast scrape.
    if (hit.gameObject->CompareTag(tag::Border) || hit.distance >= Deathdist + kRayBackOffset)
        return;
    if (auto* label = hit.gameObject->GetComponent<ObstaclesTypeCol_GameOver>())
        label->SetGameOverType();
    DieOf(CrashCause::FrontRay);
}

void PlayerControls::Die() {
    // The road's hazards call Die themselves; the rider's checks name their cause first.
    DieOf(CrashCause::Other);
}

void PlayerControls::DieOf(CrashCause cause) {
    if (!dead) crashCause = cause;
    dustParticles->SetActive(false);
    SetGameState(GameState::Dead);
    lensFlare->SetEnabled(false);
}

void PlayerControls::Respawn() {
    SetGameState(GameState::Playing);
    crashCause = CrashCause::None;
    Distance = 0.0f;
    bikeRigidBody->SetKinematic(false);
    // A revived rider would be invincible for a while through the power-ups' state, which
    // the game scene does not carry.
}

}  // namespace game
