#include "engine/render/RenderSettings.h"

namespace engine::render {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine::render
