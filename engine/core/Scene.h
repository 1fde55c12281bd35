#pragma once
// A loaded scene: the objects built by its builder. The persistent scene holds the
// objects that survive scene loads.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;

  private:
    friend class GameObject;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject*);
    GameObject& Add(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Take(GameObject& object);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
