#include "game/services/DisableOnLowEndDevice.h"

#include "engine/core/GameObject.h"
#include "game/core/SettingsKeys.h"

namespace game {

void DisableOnLowEndDevice::Start() {
    // A setting never made is the medium one the main menu writes, not the low one.
    if (keys::GraphicsSettings.Exists() && keys::GraphicsSettings.Get() == 0)
        gameObject().SetActive(false);
}

}  // namespace game
