#pragma once
// Triangle geometry with per-vertex positions, normals, colours and texture coordinates.
// Flat shading comes from the builders giving each face its own vertices. Sub-meshes are
// index ranges, drawn with the renderer's material of the same slot. Meshes are shared
// between renderers through std::shared_ptr and uploaded to the GPU once.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/GpuResource.h"

namespace engine::render {

struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
  public:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  ///< unit length, one per position
    std::vector<glm::vec4> colors;   ///< linear RGBA, one per position
    std::vector<glm::vec2> uvs;      ///< one per position
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< empty: one sub-mesh over all indices

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh subMesh(int index) const;

    /// Recomputes the bounding sphere and marks the GPU copy stale; call after editing.
    void Changed();
    glm::vec3 boundsCenter() const { return boundsCenter_; }  ///< local space
    float boundsRadius() const { return boundsRadius_; }

    std::uint64_t version() const { return version_; }
    mutable GpuSlot gpu;

  private:
    glm::vec3 boundsCenter_{0.0f};
    float boundsRadius_ = 0.0f;
    std::uint64_t version_ = 1;
};

}  // namespace engine::render
