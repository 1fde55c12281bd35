#pragma once
// A template of an object tree: a factory function that builds the tree and wires its
// references. Fields that hold a template hold a Prefab, never a live object.

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

struct Prefab {
    std::string name;
    /// Builds the tree under parent (nullptr for a root) and returns its root object.
    std::function<GameObject*(Transform* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a prefab; Awake and OnEnable of the new objects run once the whole tree exists.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// Builds a prefab and places its root at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
