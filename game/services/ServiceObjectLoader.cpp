#include "game/services/ServiceObjectLoader.h"

#include "engine/core/GameObject.h"

namespace game {

void ServiceObjectLoader::Awake() {
    for (const Service& service : services) {
        if (engine::GameObject::Find(service.name)) continue;
        engine::GameObject* made = engine::Instantiate(service.prefab);
        if (!made) continue;
        made->name = service.name;
        engine::DontDestroyOnLoad(made);
    }
}

}  // namespace game
