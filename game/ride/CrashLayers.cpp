#include "game/ride/CrashLayers.h"

#include "engine/physics/Physics.h"

namespace game::crash_layers {

void KeepGroundForTheCrashCamera() {
    constexpr int kLayers = 32;
    for (int layer = 0; layer < kLayers; ++layer)
        engine::Physics::IgnoreLayerCollision(Ground, layer, layer != CrashCamera);
}

}  // namespace game::crash_layers
