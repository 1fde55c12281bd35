#pragma once
// Procedural low-poly shapes. Every face gets its own vertices and its face normal, so the
// shapes read as flat-shaded facets; triangles wind clockwise seen from the outside (the
// renderer's front faces). Colours are vertex colours (linear RGBA), multiplied by the
// material's "_Color".

#include <memory>
#include <span>

#include <glm/mat4x4.hpp>

#include "engine/render/Mesh.h"

namespace engine::render {

/// One mesh placed in the merged mesh's space.
struct MeshPart {
    const Mesh* mesh;
    glm::mat4 transform{1.0f};
};

class MeshBuilder {
  public:
    /// A box of the given size centred on the origin: 6 faces, 24 vertices.
    static std::shared_ptr<Mesh> Box(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f));
    /// A closed cylinder along y, centred on the origin, with `segments` side facets
    /// (at least 3): 4 vertices per facet and a centre plus a ring per cap.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments,
                                          glm::vec4 color = glm::vec4(1.0f));
    /// A ramp inside a box of the given size centred on the origin: low edge at -z, full
    /// height at +z. 18 vertices.
    static std::shared_ptr<Mesh> Wedge(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f));
    /// A flat strip facing +y, x in -width/2..width/2, z in 0..length, cut into
    /// `lengthSegments` rows so the road's bend has vertices to move: 2 per row edge.
    static std::shared_ptr<Mesh> PlaneStrip(float width, float length, int lengthSegments,
                                            glm::vec4 color = glm::vec4(1.0f));
    /// The parts in one mesh. With mergeSubMeshes everything is one sub-mesh; otherwise
    /// each part's sub-meshes follow in order, for a material per part.
    static std::shared_ptr<Mesh> Merge(std::span<const MeshPart> parts, bool mergeSubMeshes = true);
};

}  // namespace engine::render
