#pragma once
// A mesh's vertex array on the graphics card: interleaved position, normal, colour and
// texture coordinate (attribute locations 0 to 3) with 32-bit indices.

#include <cstdint>

#include "engine/render/GpuResource.h"

namespace engine::render {

class Mesh;

class GlMesh final : public GpuResource {
  public:
    /// The mesh's GPU copy, uploaded now if it has none in this context or is stale.
    static const GlMesh& Of(const Mesh& mesh);
    ~GlMesh() override;

    unsigned vertexArray() const { return vao_; }

  private:
    unsigned vao_ = 0, vertices_ = 0, indices_ = 0;
    std::uint64_t context_ = 0;
};

}  // namespace engine::render
