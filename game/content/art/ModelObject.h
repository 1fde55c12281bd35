#pragma once
// Scene objects that draw a mesh in the game's flat vertex-colour look.

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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

/// A material that glows: the vertex colours times color, lit as usual, plus emission; a
/// transparent one blends by its colours' alpha (lamps, lit windows, neon, glow on the road).
std::shared_ptr<engine::render::Material> GlowingMaterial(const char* name, glm::vec4 color,
                                                          glm::vec4 emission,
                                                          bool transparent = false);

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
