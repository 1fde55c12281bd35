#include "game/traffic/EnvirCollTrigForTurnsPolice.h"

#include "engine/core/GameObject.h"
#include "game/core/GameNames.h"

namespace game {

bool EnvirCollTrigForTurnsPolice::BlocksTurns(const engine::GameObject& object) const {
    return object.CompareTag(tag::Car);
}

}  // namespace game
