#include "game/ride/RearMirrors.h"

#include "engine/render/Camera.h"

namespace game {

void RearMirrors::Update() {
    takeImage = !takeImage;
    target->SetEnabled(!target->enabled());
}

}  // namespace game
