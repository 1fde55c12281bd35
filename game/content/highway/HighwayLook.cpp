#include "game/content/highway/HighwayLook.h"

#include "engine/render/RenderSettings.h"

namespace game::content {

void ApplyHighwayLook(const HighwayTuning& highway) {
    engine::render::RenderSettings& look = engine::render::RenderSettings::Current();
    look.skyTopColor = {0.22f, 0.50f, 0.90f};
    look.skyHorizonColor = {0.78f, 0.87f, 0.97f};
    look.fog = true;
    look.fogColor = look.skyHorizonColor;
    look.fogStartDistance = highway.fogStartDistance;
    look.fogEndDistance = highway.fogEndDistance;
    look.ambientLight = {0.55f, 0.58f, 0.65f};
}

}  // namespace game::content
