#include "app/session/RenderScaleSetting.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"

namespace tiltride {

int StoredRenderScale(const engine::SettingsStore& store) {
    using engine::render::QualitySettings;
    if (!game::keys::RenderScale.Exists(store)) return QualitySettings::kAutoRenderScale;
    const int stored = game::keys::RenderScale.Get(store);
    if (stored == QualitySettings::kAutoRenderScale) return stored;
    if (stored < QualitySettings::kMinRenderScale || stored > QualitySettings::kMaxRenderScale) {
        const int used = stored < QualitySettings::kMinRenderScale
                             ? QualitySettings::kMinRenderScale
                             : QualitySettings::kMaxRenderScale;
        engine::Log::Warning("The stored render scale " + std::to_string(stored) +
                             " is not 0 (automatic) or 50 to 100; drawing at " +
                             std::to_string(used) + " %");
        return used;
    }
    return stored;
}

}  // namespace tiltride
