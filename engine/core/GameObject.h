#pragma once
// A scene object: name, tag, layer, active flag, a Transform and components. It belongs
// to the scene it was made in (or its parent's). Active in the scene means active itself
// and every parent active; only such objects are found by name or tag.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject {
  public:
    /// Makes an object in the scene under construction, or in the active scene, or under
    /// parent (in the parent's scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  ///< 0..31

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isDestroyed() const { return destroyed_; }
    /// Takes a value never seen before whenever the tree this object hangs in changes shape:
    /// an object joins or leaves it, is activated or deactivated, or gains or loses a
    /// component. A walk over a tree (the UI's layout) holds until its top object's changes.
    std::uint64_t treeVersion() const;
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->frameHooks_ = Component::FrameHooksOf<T>();
        raw->contactHooks_ = Component::ContactHooksOf<T>();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        }
        return out;
    }

    /// This object first, then its children depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Whether a component it was given overrides the contact hook (one destroyed since still
    /// counts): the physics passes over the objects that cannot hear a contact.
    bool MayHearContact(ContactHook hook) const { return (contactHooks_ & hook) != 0; }

    /// First active object with this name in any loaded scene; nullptr when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// The same into a list the caller keeps, so a repeated search allocates nothing.
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& found);

  private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject*);
    friend void Destroy(Component*);
    GameObject(std::string name, Scene& scene);

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasActiveInHierarchy);
    void RefreshActiveInHierarchy();
    /// A new treeVersion for the tree this object hangs in now.
    void TouchTree();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* c : GetComponents<T>()) out.push_back(c);
        for (const Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(out, includeInactive);
        }
    }

    Transform transform_{*this};
    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    unsigned char contactHooks_ = 0;  ///< those of all components it was given
    std::uint64_t treeVersion_;       ///< meaningful on a top object only
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

/// Removes the object and its children at the end of the frame (or after delay seconds of
/// game clock). OnDisable and OnDestroy run then; scheduled calls and routines are dropped.
void Destroy(GameObject* object, float delay = 0.0f);
/// Removes one component at the end of the frame.
void Destroy(Component* component);
/// Moves a root object (and its children) to the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
