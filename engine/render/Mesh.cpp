#include "engine/render/Mesh.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine::render {

SubMesh Mesh::subMesh(int index) const {
    if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    return subMeshes.at(static_cast<size_t>(index));
}

void Mesh::Changed() {
    ++version_;
    if (positions.empty()) {
        boundsCenter_ = glm::vec3(0.0f);
        boundsRadius_ = 0.0f;
        return;
    }
    glm::vec3 lo = positions.front();
    glm::vec3 hi = lo;
    for (const glm::vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    boundsCenter_ = (lo + hi) * 0.5f;
    float radius = 0.0f;
    for (const glm::vec3& p : positions) radius = std::max(radius, glm::distance(p, boundsCenter_));
    boundsRadius_ = radius;
}

}  // namespace engine::render
