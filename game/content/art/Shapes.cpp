#include "game/content/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

namespace game::content {
namespace {

/// A flat polygon, its corners in order around it, turned to face outward.
void AddFace(engine::render::Mesh& mesh, std::vector<glm::vec3> corners, glm::vec3 outward,
             glm::vec4 color) {
    glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (glm::dot(normal, outward) < 0.0f) {
        std::reverse(corners.begin(), corners.end());
        normal = -normal;
    }
    normal = glm::normalize(normal);
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const glm::vec3& corner : corners) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        mesh.uvs.push_back({0.0f, 0.0f});
    }
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
}

}  // namespace

std::shared_ptr<engine::render::Mesh> Frustum(float bottomRadius, float topRadius, float height,
                                              int segments, glm::vec4 color) {
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<engine::render::Mesh>();
    const float h = height * 0.5f;
    auto ring = [&](int i, float radius, float y) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % segments) /
                        static_cast<float>(segments);
        return glm::vec3(radius * std::cos(a), y, radius * std::sin(a));
    };
    std::vector<glm::vec3> bottom, top;
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 b0 = ring(i, bottomRadius, -h), b1 = ring(i + 1, bottomRadius, -h);
        const glm::vec3 t0 = ring(i, topRadius, h), t1 = ring(i + 1, topRadius, h);
        // Outward: away from the axis, through the middle of the side.
        glm::vec3 outward = (b0 + b1 + t0 + t1) * 0.25f;
        outward.y = 0.0f;
        if (topRadius > 0.0f)
            AddFace(*mesh, {b0, t0, t1, b1}, outward, color);
        else
            AddFace(*mesh, {b0, t0, b1}, outward, color);
        bottom.push_back(b0);
        top.push_back(t0);
    }
    AddFace(*mesh, bottom, {0.0f, -1.0f, 0.0f}, color);
    if (topRadius > 0.0f) AddFace(*mesh, top, {0.0f, 1.0f, 0.0f}, color);
    mesh->name = "Frustum";
    mesh->Changed();
    return mesh;
}

}  // namespace game::content
