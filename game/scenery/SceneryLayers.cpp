#include "game/scenery/SceneryLayers.h"

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics.h"
#include "game/ride/CrashLayers.h"

namespace game::scenery_layers {

void ApplySceneryContactRules() {
    for (int layer = 0; layer < engine::LayerCollisionMatrix::kLayerCount; ++layer) {
        engine::Physics::IgnoreLayerCollision(RiderSense, layer, layer != RiderBody);
        engine::Physics::IgnoreLayerCollision(RiderHazard, layer, layer != RiderBody);
    }
    engine::Physics::IgnoreLayerCollision(crash_layers::Roadside, crash_layers::Roadside, true);
}

}  // namespace game::scenery_layers
