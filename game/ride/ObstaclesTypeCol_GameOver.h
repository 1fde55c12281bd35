#pragma once
// The label of a deadly obstacle: which kind of thing ended the ride, written to the
// settings when the rider's front crash ray kills the rider on it, for the game-over screen.

#include <string_view>

#include "engine/core/Component.h"

namespace game {

enum class CollisionType : int {
    Stone = 0,
    Water = 1,
    Animal = 2,
    Snake = 3,
    Fallen = 4,
    Caged = 5,
};

/// The name the settings store keeps for the type, letter for letter.
std::string_view CollisionTypeName(CollisionType type);

class ObstaclesTypeCol_GameOver : public engine::Component {
  public:
    CollisionType collisionType = CollisionType::Stone;

    /// Writes the name of collisionType to "GameOverType".
    void SetGameOverType();
};

}  // namespace game
