#include "game/world/SetObstOnStartPos.h"

#include "engine/core/GameObject.h"

namespace game {

void SetObstOnStartPos::Start() {
    startPositions.clear();
    for (const engine::GameObject* obstacle : obstacles)
        startPositions.push_back(obstacle->transform().localPosition());
    allowNewSets = true;
}

void SetObstOnStartPos::OnEnable() {
    if (!allowNewSets) return;
    for (size_t i = 0; i < obstacles.size() && i < startPositions.size(); ++i)
        obstacles[i]->transform().SetLocalPosition(startPositions[i]);
}

}  // namespace game
