#include "game/scenery/WoodLogRotate.h"

#include "engine/core/Transform.h"

namespace game {

void WoodLogRotate::OnEnable() {
    transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
}

}  // namespace game
