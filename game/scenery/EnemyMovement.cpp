#include "game/scenery/EnemyMovement.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {
constexpr std::size_t kLongestName = 64;
}  // namespace

void EnemyMovement::Awake() {
    collissionGOName.reserve(kLongestName);
    homePosition_ = transform().localPosition();
    homeRotation_ = transform().localRotation();
}

void EnemyMovement::Start() {
    engine::GameObject& rider = engine::FindRequired(*this, object_name::Player);
    player = &rider.transform();
    playerControls = &engine::GetRequiredComponent<PlayerControls>(*this, rider);
}

void EnemyMovement::FixedUpdate() {
    if (!allowMovement) {
        if (collissionGOName != object_name::Player) allowMovement = true;
        return;
    }
    if (playerControls->dead) return;
    if (glm::distance(transform().position(), player->position()) < SignalDistance)
        transform().Translate({0.0f, 0.0f, Speed * engine::Time::fixedDeltaTime()});
}

void EnemyMovement::OnCollisionEnter(const engine::Collision& collision) {
    Touched(collision);
}

void EnemyMovement::OnCollisionStay(const engine::Collision& collision) {
    Touched(collision);
}

void EnemyMovement::Touched(const engine::Collision& collision) {
    if (collision.gameObject->layer == kMayTouchLayer) return;
    allowMovement = false;
    // The rider's name stays once it has hit the mover: a car touching it afterwards must
    // not set it rolling again.
    if (collissionGOName != object_name::Player) collissionGOName = collision.gameObject->name;
}

void EnemyMovement::OnDisable() {
    transform().SetLocalPositionAndRotation(homePosition_, homeRotation_);
}

}  // namespace game
