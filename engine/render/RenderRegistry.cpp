#include "engine/render/RenderRegistry.h"

namespace engine::render {

RenderRegistry::RenderRegistry() {
    meshRenderers.reserve(4096);
    cameras.reserve(16);
    lights.reserve(256);
    projectors.reserve(256);
    lensFlares.reserve(256);
    particleSystems.reserve(256);
}

RenderRegistry& RenderRegistry::Current() {
    static RenderRegistry registry;
    return registry;
}

}  // namespace engine::render
