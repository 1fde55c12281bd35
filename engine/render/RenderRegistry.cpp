#include "engine/render/RenderRegistry.h"

namespace engine::render {

RenderRegistry& RenderRegistry::Current() {
    static RenderRegistry registry;
    return registry;
}

}  // namespace engine::render
