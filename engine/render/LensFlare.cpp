#include "engine/render/LensFlare.h"

#include "engine/render/RenderRegistry.h"

namespace engine::render {

void LensFlare::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Current().lensFlares, this);
}

void LensFlare::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Current().lensFlares, this);
}

}  // namespace engine::render
