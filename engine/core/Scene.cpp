#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->transform().parent() && !object->isDestroyed()) roots.push_back(object.get());
    }
    return roots;
}

GameObject& Scene::Add(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
    return *objects_.back();
}

std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(),
                     [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    objects_.erase(it);
    return taken;
}

}  // namespace engine
