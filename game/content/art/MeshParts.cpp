#include "game/content/art/MeshParts.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/MathUtil.h"

namespace game::content {

void MeshParts::Add(std::shared_ptr<engine::render::Mesh> mesh, glm::vec3 position,
                    glm::vec3 eulerDegrees, glm::vec3 scale) {
    Add(std::move(mesh), position, engine::math::EulerToQuat(eulerDegrees), scale);
}

void MeshParts::Add(std::shared_ptr<engine::render::Mesh> mesh, glm::vec3 position,
                    glm::quat rotation, glm::vec3 scale) {
    const glm::mat4 transform = glm::translate(glm::mat4(1.0f), position) *
                                glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
    parts_.push_back({mesh.get(), transform});
    meshes_.push_back(std::move(mesh));
}

void MeshParts::AddBeam(glm::vec3 from, glm::vec3 to, glm::vec2 thickness, glm::vec4 color) {
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    // Up is any direction not along the beam.
    const glm::vec3 up =
        std::abs(along.y) > 0.9f * length ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    Add(engine::render::MeshBuilder::Box({thickness.x, thickness.y, length}, color),
        (from + to) * 0.5f, engine::math::LookRotation(along / length, up));
}

std::shared_ptr<engine::render::Mesh> MeshParts::Merge(const char* name) const {
    auto mesh = engine::render::MeshBuilder::Merge(parts_);
    mesh->name = name;
    return mesh;
}

}  // namespace game::content
