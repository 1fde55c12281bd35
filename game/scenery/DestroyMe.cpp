#include "game/scenery/DestroyMe.h"

#include "engine/core/GameObject.h"

namespace game {

void DestroyMe::DestroySelf() {
    engine::Destroy(&gameObject());
}

}  // namespace game
