#include "game/world/SendSignal.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "game/core/GameNames.h"
#include "game/world/WorldManager.h"

namespace game {

void SendSignal::Start() {
    player = &engine::FindRequired(*this, object_name::Player);
    GameManager = &engine::FindRequiredWithTag(*this, tag::GameManager);
    worldManager_ = &engine::GetRequiredComponent<WorldManager>(*this, *GameManager);
}

void SendSignal::Update() {
    if (!yes) return;
    const engine::Transform& start = refPoint->transform();
    if (glm::distance(player->transform().position(), start.position()) >= signaldist) return;
    worldManager_->receiveSignal(start.position(), start.rotation(), ExceptionTrackIds);
    yes = false;
}

}  // namespace game
