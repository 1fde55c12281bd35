#include "game/scenery/SkyboxMountingCamMover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/RiderCamera.h"

namespace game {

void SkyboxMountingCamMover::Start() {
    if (!playerCam) playerCam = &RiderCamera(*this);
    deltaPos = playerCam->position() - transform().position();
}

void SkyboxMountingCamMover::FixedUpdate() {
    const float now = engine::Time::fixedTime();
    if (!playerCam || now <= nextIterTime) return;
    transform().SetPosition(playerCam->position() - deltaPos);
    nextIterTime = now + delay;
}

}  // namespace game
