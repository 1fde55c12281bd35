#pragma once
// An axis-aligned rect in virtual pixels (origin top left, y down).

#include <glm/vec2.hpp>

namespace engine::ui {

struct Rect {
    glm::vec2 min{0.0f};  ///< top-left corner
    glm::vec2 max{0.0f};  ///< bottom-right corner

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    /// Edges included.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace engine::ui
