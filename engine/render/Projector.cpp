#include "engine/render/Projector.h"

#include "engine/render/RenderRegistry.h"

namespace engine::render {

void Projector::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Current().projectors, this);
}

void Projector::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Current().projectors, this);
}

}  // namespace engine::render
