#include "game/scenery/RoadsideWaker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "game/core/GameNames.h"
#include "game/scenery/WakeZone.h"

namespace game {

void RoadsideWaker::Start() {
    rider_ = &engine::FindRequired(*this, object_name::Player).transform();
}

void RoadsideWaker::Update() {
    const glm::vec3 rider = rider_->position();
    for (const Zone& z : zones) {
        const glm::vec3 at = z.zone->transform().position();
        const bool near =
            std::abs(rider.x - at.x) < z.halfWidth && std::abs(rider.z - at.z) < z.halfWidth;
        if (near != z.zone->awake()) z.zone->SetAwake(near);
    }
}

}  // namespace game
