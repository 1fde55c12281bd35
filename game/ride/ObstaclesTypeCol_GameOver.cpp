#include "game/ride/ObstaclesTypeCol_GameOver.h"

#include <string>

#include "game/core/SettingsKeys.h"

namespace game {

std::string_view CollisionTypeName(CollisionType type) {
    switch (type) {
        case CollisionType::Stone:
            return "Stone";
        case CollisionType::Water:
            return "Water";
        case CollisionType::Animal:
            return "Animal";
        case CollisionType::Snake:
            return "Snake";
        case CollisionType::Fallen:
            return "Fallen";
        case CollisionType::Caged:
            return "Caged";
    }
    return "Stone";
}

void ObstaclesTypeCol_GameOver::SetGameOverType() {
    keys::GameOverType.Set(std::string(CollisionTypeName(collisionType)));
}

}  // namespace game
