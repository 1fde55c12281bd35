#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// An axis-aligned box in world space, as colliders report their extent.
struct Bounds {
    glm::vec3 min{0.0f};     ///< lowest corner (m)
    glm::vec3 max{0.0f};     ///< highest corner (m)
    glm::vec3 center{0.0f};  ///< middle of the box (m)
    glm::vec3 size{0.0f};    ///< max - min (m)

    /// Half the size on each axis (m).
    glm::vec3 extents() const { return size * 0.5f; }

    static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
        const glm::vec3 half = glm::abs(extents);
        return {center - half, center + half, center, half * 2.0f};
    }
};

}  // namespace engine
