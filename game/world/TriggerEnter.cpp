#include "game/world/TriggerEnter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/world/TrackObject.h"

namespace game {

void TriggerEnter::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != object_name::Player) return;
    t->hasEnteredCheck = false;
}

}  // namespace game
