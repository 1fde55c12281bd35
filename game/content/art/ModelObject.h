#pragma once
// Scene objects that draw a mesh in the game's flat vertex-colour look.

#include <memory>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class Material;
class Mesh;
}  // namespace engine::render

namespace game::content {

/// The material every model shares: white, so the vertex colours show as they are.
std::shared_ptr<engine::render::Material> VertexColourMaterial();

/// A child of parent named name that draws mesh, placed and turned (Euler degrees) locally.
engine::GameObject* AddModel(const std::string& name, engine::Transform& parent,
                             std::shared_ptr<engine::render::Mesh> mesh,
                             glm::vec3 localPosition = glm::vec3(0.0f),
                             glm::vec3 localEulerDegrees = glm::vec3(0.0f));

/// An empty child of parent, placed and turned locally: a pivot or a reference point.
engine::GameObject* AddPivot(const std::string& name, engine::Transform& parent,
                             glm::vec3 localPosition = glm::vec3(0.0f),
                             glm::vec3 localEulerDegrees = glm::vec3(0.0f));

}  // namespace game::content
