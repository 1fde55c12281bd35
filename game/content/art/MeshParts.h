#pragma once
// Collects shapes placed in one model's space and merges them into a single mesh, so that a
// stretch of scenery or a motorbike's body is one draw, not hundreds.

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace game::content {

class MeshParts {
  public:
    /// Places mesh at position, turned by Euler degrees (z, x, y) and scaled.
    void Add(std::shared_ptr<engine::render::Mesh> mesh, glm::vec3 position,
             glm::vec3 eulerDegrees = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f));
    void Add(std::shared_ptr<engine::render::Mesh> mesh, glm::vec3 position, glm::quat rotation,
             glm::vec3 scale = glm::vec3(1.0f));
    /// A box of thickness × thickness running from one point to another (an arm, a strut).
    void AddBeam(glm::vec3 from, glm::vec3 to, glm::vec2 thickness, glm::vec4 color);
    bool empty() const { return parts_.empty(); }
    /// All parts as one mesh named name.
    std::shared_ptr<engine::render::Mesh> Merge(const char* name) const;

  private:
    std::vector<std::shared_ptr<engine::render::Mesh>> meshes_;  ///< keeps the parts alive
    std::vector<engine::render::MeshPart> parts_;
};

}  // namespace game::content
