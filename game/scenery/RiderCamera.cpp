#include "game/scenery/RiderCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"

namespace game {

engine::Transform& RiderCamera(const engine::Component& asker) {
    auto& rider = engine::FindRequiredComponent<PlayerControls>(asker, object_name::Player);
    if (!rider.CameraObject)
        engine::ConfigurationFault(asker, "a camera on the rider named \"Player\"");
    return rider.CameraObject->transform();
}

}  // namespace game
