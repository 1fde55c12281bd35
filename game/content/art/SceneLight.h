#pragma once
// The game scene's sun: one directional light, high behind the rider's left shoulder so that
// the road, the cars ahead and the faces of the signs are in full light.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game::content {

inline constexpr const char* kSunName = "Directional Light";

/// Towards the sun, world space (unit length). The rider rides along -z; +x is the left.
inline glm::vec3 ToSun() {
    return glm::normalize(glm::vec3(0.35f, 0.8f, 0.45f));
}

/// The sun's object in the scene being built.
engine::GameObject* CreateSun();

}  // namespace game::content
