#pragma once
// The runtime: clocks, scenes, the components' hooks, scheduled calls, routines and
// deferred destruction. One frame:
//   input; zero or more physics steps (FixedUpdate of all, one simulation step, its
//   contact callbacks) as the scaled frame time accumulates; Start of components not yet
//   started; Update; due scheduled calls and routines; LateUpdate; audio; render; then
//   deferred destruction and scene changes.
// There is one current engine at a time (tests make their own); static facades such as
// Time, GameObject::Find and SceneManager act on it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class Scene;

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine the static facades act on; aborts when there is none.
    // Inline: the game's components ask for the engine (its clock, its input) many times a
    // frame.
    static Engine& Current() {
        if (!current_) [[unlikely]]
            NoEngineRunning();
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }

    /// Runs one frame that lasted unscaledDelta seconds of real (or headless) time.
    void RunFrame(float unscaledDelta);
    /// Runs frames of a fixed length until the frame count or the quit flag stops it.
    void RunFrames(int frames, float unscaledDelta = 1.0f / 60.0f);

    Clock& clock() { return clock_; }

    void SetInput(std::unique_ptr<InputSystem> system);
    void SetPhysics(std::unique_ptr<PhysicsSystem> system);
    void SetAudio(std::unique_ptr<AudioSystem> system);
    void SetRenderer(std::unique_ptr<RenderSystem> system);
    InputSystem& input() { return *input_; }
    PhysicsSystem& physics() { return *physics_; }
    AudioSystem& audio() { return *audio_; }
    RenderSystem& renderer() { return *renderer_; }

    /// Asks the application to end after this frame; OnApplicationQuit runs then.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Calls OnApplicationQuit of every live component (once).
    void NotifyApplicationQuit();
    /// Calls OnApplicationPause of every live component when the application goes to the
    /// background or comes back; a repeat of the same news is not passed on.
    void NotifyApplicationPause(bool paused);
    bool applicationPaused() const { return applicationPaused_; }

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    /// The scene objects are made in now: the one being built, else the active one.
    Scene& sceneForNewObjects() { return building_ ? *building_ : *activeScene_; }
    /// Every loaded scene: active first, then the persistent one.
    std::array<Scene*, 2> loadedScenes() { return {activeScene_.get(), persistentScene_.get()}; }

    /// Components of live objects, for systems that walk them (tracing, tools).
    const std::vector<Component*>& components() const { return components_; }
    /// Live objects in all loaded scenes.
    size_t objectCount() const;

    // Construction batches: Awake/OnEnable of components added inside one run when the
    // outermost batch closes, so factories can wire fields first.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    // Scene registry and loading (SceneManager forwards here).
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    bool IsSceneRegistered(std::string_view name) const;
    /// The names of the registered scenes, in the order they were registered.
    std::vector<std::string> RegisteredSceneNames() const;
    /// Loads the scene now, replacing the active one; used at start-up and by loads.
    void LoadSceneNow(std::string_view name);
    void RequestLoad(std::string_view name);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name);
    const std::string* SceneNameForIndex(int buildIndex) const;

  private:
    [[noreturn]] static void NoEngineRunning();
    static inline Engine* current_ = nullptr;

    friend class Component;
    friend class GameObject;
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    struct ScheduledCall {
        Component* target;
        MethodKey key;
        Component::ScheduledThunk thunk;
        double due;
        float rate;  ///< < 0: once
        bool cancelled;
    };
    struct RunningRoutine {
        Component* owner;
        Routine::Handle handle;
        RoutineId id;
        bool stopped;
    };
    struct TimedDestroy {
        GameObject* object;
        double due;
    };
    struct RegisteredScene {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };

    /// The indices in one hook's list of the components that can run now, made again only
    /// after one of the list's components was registered, started, enabled, disabled or
    /// destroyed: most frames change none, and the pooled objects' disabled components then
    /// cost nothing.
    struct HookRun {
        std::vector<std::uint32_t> runnable;
        std::uint64_t changes = 1;  ///< counts the changes to the list's components
        std::uint64_t madeAt = 0;   ///< changes when runnable was made
    };

    void RegisterComponent(Component& component);
    /// A component's started, enabled or destroyed state changed, or it was registered.
    void NoteLifecycleChange(const Component& component);
    /// Components left the hooks' lists.
    void NoteHookListsChanged();
    /// Calls hook(component) for each component of the list that is started, enabled and not
    /// destroyed, in the list's order, each checked as its turn comes.
    template <class Hook>
    void RunHook(const std::vector<Component*>& hooked, HookRun& run, Hook hook);
    /// A component not yet started is now active and enabled: it starts in the next pass.
    void QueueStart(Component& component);
    void RunPendingStarts();
    void RunFixedStep();
    void FireScheduledCalls();
    void ResumeRoutines();
    void SweepRoutines();
    void StopRoutinesOf(Component& component);
    void DropScheduledCallsOf(Component& component);
    void MarkForDestroy(GameObject& object);
    /// A component on its way out: its routines and scheduled calls end, and it is disabled.
    void StopForDestroy(Component& component);
    void DestroyPending();
    void DestroyObjectNow(GameObject& object);
    void ApplyPendingSceneChange();
    /// Moves an object and its children into another loaded scene.
    void MoveToScene(GameObject& root, Scene& target);
    void UnloadScene(Scene& scene);
    const RegisteredScene* FindScene(std::string_view name) const;

    Clock clock_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<RenderSystem> renderer_;

    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    Scene* building_ = nullptr;
    std::vector<RegisteredScene> registeredScenes_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingAsync_;

    std::vector<Component*> components_;
    /// The components with each per-frame hook, in the order of components_.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> fixedUpdaters_;
    HookRun updateRun_;
    HookRun lateUpdateRun_;
    HookRun fixedUpdateRun_;
    /// Components enabled and not yet started (some disabled again since), kept in the order
    /// they were registered, so that they start in that order.
    std::vector<Component*> pendingStart_;
    std::uint64_t nextComponentSerial_ = 1;
    std::vector<Component*> pendingAwake_;
    int constructionDepth_ = 0;
    std::vector<ScheduledCall> scheduled_;
    std::vector<RunningRoutine> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<GameObject*> activationScratch_;  ///< reused by activation changes
    bool componentsRemoved_ = false;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    bool applicationPaused_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
