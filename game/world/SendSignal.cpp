#include "game/world/SendSignal.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/world/WorldManager.h"

namespace game {

void SendSignal::Start() {
    player = engine::GameObject::Find("Player");
    GameManager = engine::GameObject::FindWithTag("GameManager");
}

void SendSignal::Update() {
    if (!yes)
        return;
    const engine::Transform& start = refPoint->transform();
    if (glm::distance(player->transform().position(), start.position()) >= signaldist)
        return;
    GameManager->GetComponent<WorldManager>()->receiveSignal(start.position(), start.rotation(),
                                                             ExceptionTrackIds);
    yes = false;
}

}  // namespace game
