#include "game/world/PlayerTurnTrigger.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RequiredLookup.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/ride/CrashLayers.h"
#include "game/world/TrackObject.h"

namespace game {

void PlayerTurnTrigger::Start() {
    player = &engine::FindRequired(*this, object_name::Player);
    gameObject().layer = crash_layers::IgnoreRaycast;
}

void PlayerTurnTrigger::Update() {
    const float distance = glm::distance(player->transform().position(), transform().position());
    if (distance < CreateNextTrackDistanceCheck) TrackObjectScript->canCreate = true;
}

void PlayerTurnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != object_name::Player) return;
    canrotate = true;
    if (type == Type::Both && !UseCustomTargets)
        engine::Log::Error(
            "Both sided turn cannot work without custom targets. Check use custom targets in "
            "PlayerTurnTrigger and assign left and right targets.");
}

void PlayerTurnTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().name == object_name::Player) canrotate = false;
}

}  // namespace game
