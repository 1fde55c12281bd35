#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Awake/OnEnable wait until the batch closes, also when the factory throws.
struct ConstructionBatch {
    ConstructionBatch() { Engine::Current().BeginConstruction(); }
    ~ConstructionBatch() { Engine::Current().EndConstruction(); }
};
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the prefab \"" + prefab.name + "\" has no factory");
        return nullptr;
    }
    ConstructionBatch batch;
    return prefab.build(parent);
}

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the prefab \"" + prefab.name + "\" has no factory");
        return nullptr;
    }
    ConstructionBatch batch;
    GameObject* root = prefab.build(parent);
    if (root) root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

}  // namespace engine
