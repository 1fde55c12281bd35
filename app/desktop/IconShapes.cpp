#include "app/desktop/IconShapes.h"

#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace tiltride::desktop {

Shape Polygon(std::vector<glm::vec2> corners) {
    return [corners = std::move(corners)](glm::vec2 p) {
        bool inside = false;
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const glm::vec2 a = corners[i], b = corners[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
        return inside;
    };
}

Shape Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::distance(p, centre) <= radius; };
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return [=](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        const float along = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::distance(p, a + along * ab) <= radius;
    };
}

Shape RoundedBox(glm::vec2 min, glm::vec2 max, float cornerRadius) {
    const glm::vec2 centre = 0.5f * (min + max);
    const glm::vec2 inner = 0.5f * (max - min) - cornerRadius;
    return [=](glm::vec2 p) {
        const glm::vec2 beyond = glm::max(glm::abs(p - centre) - inner, 0.0f);
        return glm::length(beyond) <= cornerRadius;
    };
}

Shape Turned(Shape shape, glm::vec2 pivot, float degrees) {
    // Down is +y, so a positive angle turns the top of a shape to the right.
    const float c = std::cos(glm::radians(degrees));
    const float s = std::sin(glm::radians(degrees));
    return [shape = std::move(shape), pivot, c, s](glm::vec2 p) {
        const glm::vec2 d = p - pivot;
        return shape(pivot + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y));
    };
}

}  // namespace tiltride::desktop
