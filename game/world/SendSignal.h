#pragma once
// On the start road: asks the generator for the first segment once the rider comes near
// the start road's end.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class WorldManager;

class SendSignal : public engine::Component {
  public:
    engine::GameObject* player = nullptr;    ///< the rider; found by name "Player" at start
    engine::GameObject* refPoint = nullptr;  ///< where the first segment begins
    float signaldist = 50.0f;  ///< rider distance to refPoint that asks for the first segment
    std::vector<int> ExceptionTrackIds;         ///< templates that may not be the first segment
    engine::GameObject* GameManager = nullptr;  ///< the generator; found by tag "GameManager"
    bool yes = true;                            ///< the first segment has not been asked for

    void Start() override;
    void Update() override;

  private:
    WorldManager* worldManager_ = nullptr;  ///< on GameManager
};

}  // namespace game
