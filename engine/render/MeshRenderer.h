#pragma once
// Draws a mesh at its object's transform, sub-mesh i with material slot i. The shared
// materials are the ones given; asking for materials() (or material()) gives the
// renderer its own copies, named "<name> (Instance)", so changing them changes only this
// renderer, the way the game tints one car without tinting all.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine::render {

class Mesh;
class Material;

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    std::shared_ptr<Mesh> mesh;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The first slot's material as given (or this renderer's copy once made).
    Material* sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// This renderer's own copies of all slots, made on first use.
    const std::vector<std::shared_ptr<Material>>& materials();
    /// This renderer's own copy of the first slot, made on first use.
    Material& material();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void MakeOwnCopy(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;
};

}  // namespace engine::render
