#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace engine::render {

void Light::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Current().lights, this);
}

void Light::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Current().lights, this);
}

}  // namespace engine::render
