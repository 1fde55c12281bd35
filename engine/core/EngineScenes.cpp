// Scene loading, survivors and deferred destruction of the engine.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Registering a name again replaces the earlier entry, so names stay unique while build indices
// may repeat. The old entry must go before name is moved into the new one.
void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    std::erase_if(registeredScenes_, [&](const RegisteredScene& s) { return s.name == name; });
    registeredScenes_.push_back({std::move(name), buildIndex, std::move(builder)});
}

// The pointer leads into registeredScenes_ and holds only until the next RegisterScene, which may
// erase entries or reallocate the list.
const Engine::RegisteredScene* Engine::FindScene(std::string_view name) const {
    for (const auto& s : registeredScenes_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool Engine::IsSceneRegistered(std::string_view name) const {
    return FindScene(name) != nullptr;
}

std::vector<std::string> Engine::RegisteredSceneNames() const {
    std::vector<std::string> names;
    for (const auto& s : registeredScenes_) names.push_back(s.name);
    return names;
}

const std::string* Engine::SceneNameForIndex(int buildIndex) const {
    for (const auto& s : registeredScenes_) {
        if (s.buildIndex == buildIndex) return &s.name;
    }
    return nullptr;
}

// Only notes the wish; ApplyPendingSceneChange does the load. A second request before then
// overwrites the first, while an unregistered name leaves an earlier request standing.
void Engine::RequestLoad(std::string_view name) {
    if (!FindScene(name)) {
        Log::Error("scene \"" + std::string(name) + "\" is not registered");
        return;
    }
    pendingLoad_ = std::string(name);
}

// Callers get a non-null operation even for an unregistered name, but that one is never queued.
std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!FindScene(name)) {
        Log::Error("scene \"" + std::string(name) + "\" is not registered");
        return operation;
    }
    operation->sceneName_ = std::string(name);
    pendingAsync_.push_back(operation);
    return operation;
}

// Takes at most one step per call. A plain load goes ahead of the background queue, which then
// waits for a later call.
void Engine::ApplyPendingSceneChange() {
    if (!pendingLoad_.empty()) {
        // The request is emptied before loading, so a RequestLoad made by a hook or the builder is
        // kept for the next call.
        const std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        LoadSceneNow(name);
        return;
    }
    if (pendingAsync_.empty()) return;
    // One background load at a time, in the order they were asked for.
    std::shared_ptr<AsyncOperation> operation = pendingAsync_.front();
    // An operation needs at least two calls: the first lifts progress to 0.9, a later one loads.
    // While allowSceneActivation is false it stays at the front and holds back those behind it.
    if (operation->progress_ < 0.9f) {
        operation->progress_ = 0.9f;
    } else if (operation->allowSceneActivation) {
        pendingAsync_.erase(pendingAsync_.begin());
        LoadSceneNow(operation->sceneName_);
        // Set after the load returns, so hooks and the builder still see the operation as
        // unfinished.
        operation->progress_ = 1.0f;
        operation->done_ = true;
    }
}

void Engine::LoadSceneNow(std::string_view name) {
    const RegisteredScene* registered = FindScene(name);
    if (!registered) {
        Log::Error("scene \"" + std::string(name) + "\" is not registered");
        return;
    }
    // A copy, because a hook or the builder may call RegisterScene and so move or erase the entry
    // while its builder is running.
    const RegisteredScene scene = *registered;
    // The old scene is emptied while activeScene_ still owns it, so its OnDisable and OnDestroy
    // hooks run before the new scene exists.
    UnloadScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>(scene.name, scene.buildIndex);
    building_ = activeScene_.get();
    BeginConstruction();
    scene.builder(*activeScene_);
    EndConstruction();
    building_ = nullptr;
}

// Marking only sets flags and fills the queue, so the object list can be walked meanwhile;
// DestroyPending, which shrinks it, runs after the walk. The limit of eight ends the loop even if
// a hook makes a new object every time.
void Engine::UnloadScene(Scene& scene) {
    // OnDisable/OnDestroy may make objects of their own; those go too, a few rounds at most.
    for (int round = 0; round < 8 && !scene.objects().empty(); ++round) {
        for (const auto& object : scene.objects()) {
            MarkForDestroy(*object);
        }
        DestroyPending();
    }
}

void Engine::MoveToScene(GameObject& root, Scene& target) {
    Scene& source = *root.scene_;
    if (&source == &target) return;
    std::vector<GameObject*> subtree{&root};
    // The list grows while it is walked, which gathers the tree level by level; an index survives
    // the reallocation that push_back may cause.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().children())
            subtree.push_back(&child->gameObject());
    }
    for (GameObject* object : subtree) {
        if (std::unique_ptr<GameObject> owned = source.Take(*object)) target.Add(std::move(owned));
    }
}

// The flag is set before going down, so each object is queued once, parents ahead of their
// children. Nothing is freed until DestroyPending.
void Engine::MarkForDestroy(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    destroyQueue_.push_back(&object);
    for (Transform* child : object.transform().children()) MarkForDestroy(child->gameObject());
}

void Engine::StopForDestroy(Component& component) {
    StopRoutinesOf(component);
    DropScheduledCallsOf(component);
    // Clearing enableState_ before the hook means a second pass over the same component won't call
    // OnDisable again.
    if (component.enableState_) {
        component.enableState_ = false;
        NoteLifecycleChange(component);
        component.OnDisable();
    }
}

// Runs in phases whose order matters: hooks, then clearing the engine's component lists, then
// freeing single components, and last freeing objects. Each phase still reads what a later one
// frees.
void Engine::DestroyPending() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // Hooks first, for every object and component going away; they may destroy more.
    std::vector<GameObject*> objects;
    std::vector<Component*> singles;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        // Swapping leaves the queue empty for hooks that call Destroy; the outer loop picks up
        // their additions as another batch.
        batch.swap(destroyQueue_);
        for (GameObject* object : batch) {
            // Done while the object still hangs in its tree, so the version changes on the top
            // object that walks compare against.
            object->TouchTree();
            for (const auto& c : object->components_) {
                c->destroyed_ = true;
                NoteLifecycleChange(*c);
                StopForDestroy(*c);
            }
        }
        for (GameObject* object : batch) {
            // By index, as an OnDestroy that adds a component may reallocate components_. Every
            // OnDisable of the batch has run before its first OnDestroy.
            for (size_t i = 0; i < object->components_.size(); ++i) {
                Component& c = *object->components_[i];
                if (c.awoken_) c.OnDestroy();
            }
        }
        objects.insert(objects.end(), batch.begin(), batch.end());

        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            if (c->gameObject_->destroyed_) continue;  // goes with its object
            StopForDestroy(*c);
            if (c->awoken_) c->OnDestroy();
            singles.push_back(c);
        }
    }
    SweepRoutines();
    // The hooks' lists shrink: their runnable indices are made again.
    NoteHookListsChanged();
    // This test reads the component itself, so the lists must be cleared before the components are
    // freed below.
    auto gone = [](Component* c) { return c->destroyed_; };
    std::erase_if(components_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(pendingStart_, gone);
    std::erase_if(pendingAwake_, gone);

    // Erasing the owning pointer frees the component. This comes before objects are freed, because
    // the owner is reached through gameObject_ and may itself be going.
    for (Component* c : singles) {
        auto& list = c->gameObject_->components_;
        std::erase_if(list,
                      [&](const std::unique_ptr<Component>& owned) { return owned.get() == c; });
    }
    for (GameObject* object : objects) {
        // Only the top of a destroyed branch needs detaching: if A stays and its child B goes with
        // B's child C, B leaves A while C keeps its link to B.
        Transform& t = object->transform();
        if (t.parent() && !t.parent()->gameObject().destroyed_) t.DetachFromParent();
    }
    for (auto& timed : timedDestroys_) {
        // The entry would otherwise point at freed memory once the scenes drop their objects.
        if (timed.object && timed.object->destroyed_) timed.object = nullptr;
    }
    for (Scene* scene : loadedScenes()) {
        std::erase_if(scene->objects_,
                      [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    }
}

}  // namespace engine
