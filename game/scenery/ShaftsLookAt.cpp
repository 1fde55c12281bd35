#include "game/scenery/ShaftsLookAt.h"

#include "engine/core/Transform.h"
#include "game/scenery/RiderCamera.h"

namespace game {

void ShaftsLookAt::Start() {
    if (!gameCamera_T) gameCamera_T = &RiderCamera(*this);
}

void ShaftsLookAt::FixedUpdate() {
    transform().LookAt(*gameCamera_T, {0.0f, 1.0f, 0.0f});
}

}  // namespace game
