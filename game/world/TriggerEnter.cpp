#include "game/world/TriggerEnter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/TrackObject.h"

namespace game {

void TriggerEnter::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != "Player")
        return;
    t->hasEnteredCheck = false;
    // Resetting the segment's path tracker (when UseWaypoint is set) goes here.
}

}  // namespace game
