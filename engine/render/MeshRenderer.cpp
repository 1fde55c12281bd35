#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

namespace engine::render {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), false);
}

Material* MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front().get();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownCopy_.push_back(false);
    } else {
        materials_.front() = std::move(material);
        ownCopy_.front() = false;
    }
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) MakeOwnCopy(i);
    return materials_;
}

Material& MeshRenderer::material() {
    if (materials_.empty()) SetSharedMaterial(std::make_shared<Material>("Default-Material"));
    MakeOwnCopy(0);
    return *materials_.front();
}

void MeshRenderer::MakeOwnCopy(size_t slot) {
    if (ownCopy_[slot] || !materials_[slot]) return;
    materials_[slot] = Material::InstanceOf(*materials_[slot]);
    ownCopy_[slot] = true;
}

void MeshRenderer::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Current().meshRenderers, this);
}

void MeshRenderer::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Current().meshRenderers, this);
}

}  // namespace engine::render
