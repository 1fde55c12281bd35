#include "game/world/LocationLook.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace game {

void LocationLook::Awake() {
    engine::render::RenderSettings& look = engine::render::RenderSettings::Current();
    look.skyTopColor = air.skyTopColor;
    look.skyHorizonColor = air.skyHorizonColor;
    look.fog = true;
    look.fogColor = air.skyHorizonColor;
    look.fogStartDistance = air.fogStartDistance;
    look.fogEndDistance = air.fogEndDistance;
    look.ambientLight = air.ambientLight;
    if (!sun) return;
    sun->color = air.sunColor;
    sun->intensity = air.sunIntensity;
}

}  // namespace game
