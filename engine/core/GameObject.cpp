/*
 * Makes scene objects, attaches components to them, spreads activation down the tree, and finds or
 * destroys them. Scenes own the objects and objects own their components, while the engine holds
 * plain pointers and queues. Changes to a tree's shape or activity renew a version number kept on
 * its top object. Destruction here only marks and queues; the engine runs the hooks and frees
 * memory later.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// One counter serves all objects, so two trees never share a value and moving to another tree also
// shows as a change.
std::uint64_t NextTreeVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

GameObject::GameObject(std::string objectName, Scene& owner)
    : name(std::move(objectName)), scene_(&owner), treeVersion_(NextTreeVersion()) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    Scene& scene = parent ? parent->gameObject().scene() : engine.sceneForNewObjects();
    // The constructor is private, so make_unique can't be used. Adding the object to the parent's
    // scene first means OnParentChanged finds both scenes equal and moves nothing.
    GameObject& object =
        scene.Add(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
    if (parent) object.transform_.SetParent(parent, false);
    return &object;
}

std::uint64_t GameObject::treeVersion() const {
    const Transform* top = &transform_;
    while (top->parent()) top = top->parent();
    return top->gameObject().treeVersion_;
}

void GameObject::TouchTree() {
    transform_.root()->gameObject().treeVersion_ = NextTreeVersion();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    contactHooks_ |= c.contactHooks_;
    components_.push_back(std::move(component));
    TouchTree();
    Engine& engine = Engine::Current();
    engine.RegisterComponent(c);
    // During construction the component is only queued, so its hooks don't run while the objects
    // around it are half built. Otherwise its lifecycle is brought up to date at once, and hooks
    // may run before Attach returns.
    if (engine.constructionDepth_ > 0) {
        c.pendingAwake_ = true;
        engine.pendingAwake_.push_back(&c);
    } else {
        c.SyncLifecycle();
    }
}

// Under an inactive parent, SetActive(true) changes activeSelf_ alone: the refresh finds the
// object still inactive in the hierarchy and runs no hooks.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Engine& engine = Engine::Current();
    std::vector<GameObject*>& changed = engine.activationScratch_;
    // The scratch list is shared and used as a stack, since a hook may call SetActive and
    // re-enter. If the outer call holds entries 0 to 2, a nested one starts at 3 and shrinks back
    // to 3 when done.
    const size_t begin = changed.size();
    // Mark the whole subtree first, then run hooks, so that an OnEnable already sees its
    // children active.
    struct Walker {
        static void Collect(GameObject& o, std::vector<GameObject*>& out) {
            const Transform* parent = o.transform_.parent();
            const bool now = o.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
            // A child's state depends on its own flag and its parent's state, so an unchanged
            // object means nothing below it changes either. The new state is stored before going
            // down because children read it.
            if (now == o.activeInHierarchy_) return;
            o.activeInHierarchy_ = now;
            out.push_back(&o);
            for (Transform* child : o.transform_.children()) Collect(child->gameObject(), out);
        }
    };
    Walker::Collect(*this, changed);
    const size_t end = changed.size();
    if (end > begin) TouchTree();
    for (size_t i = begin; i < end; ++i) {
        GameObject& object = *engine.activationScratch_[i];
        // The flag is read now and not remembered from the walk, as an earlier hook may have
        // switched the object again.
        if (!object.activeInHierarchy_) {
            for (const auto& c : object.components_) engine.StopRoutinesOf(*c);
        }
        // By index, because a hook may add a component and reallocate the list.
        for (size_t k = 0; k < object.components_.size(); ++k)
            object.components_[k]->SyncLifecycle();
    }
    engine.activationScratch_.resize(begin);
}

// The scene is settled before activation, so hooks already see the new one. With no parent the
// object keeps the scene it was in.
void GameObject::OnParentChanged(bool /*wasActiveInHierarchy*/) {
    const Transform* parent = transform_.parent();
    if (parent && parent->gameObject().scene_ != scene_) {
        Engine::Current().MoveToScene(*this, *parent->gameObject().scene_);
    }
    RefreshActiveInHierarchy();
}

// Objects marked for destruction stay in the scene's list until DestroyPending, so they are passed
// over here.
GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : Engine::Current().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->activeInHierarchy_ && !object->destroyed_ && object->name == name) {
                return object.get();
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Scene* scene : Engine::Current().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->activeInHierarchy_ && !object->destroyed_ && object->tag == tag) {
                return object.get();
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    FindGameObjectsWithTag(tag, found);
    return found;
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& found) {
    found.clear();
    for (Scene* scene : Engine::Current().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->activeInHierarchy_ && !object->destroyed_ && object->tag == tag)
                found.push_back(object.get());
        }
    }
}

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    Engine& engine = Engine::Current();
    // A delayed object isn't marked yet and can still be found: at clock time 10 a delay of 2.5
    // gives 12.5. Zero or negative delays mark it at once.
    if (delay > 0.0f) {
        engine.timedDestroys_.push_back({object, engine.clock().time + delay});
    } else {
        engine.MarkForDestroy(*object);
    }
}

void Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    Engine& engine = Engine::Current();
    engine.componentDestroyQueue_.push_back(component);
    // Set at once, so GetComponent skips it and a second Destroy does nothing, though its hooks
    // wait for DestroyPending.
    component->destroyed_ = true;
    engine.NoteLifecycleChange(*component);
    component->gameObject().TouchTree();
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, so passing a child takes its ancestors along too.
    GameObject& root = object->transform().root()->gameObject();
    Engine& engine = Engine::Current();
    if (root.scene_ != &engine.persistentScene())
        engine.MoveToScene(root, engine.persistentScene());
}

}  // namespace engine
