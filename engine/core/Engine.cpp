#include "engine/core/Engine.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Sums of float frame times drift a little below the physics clock's step multiples.
constexpr double kStepTolerance = 1e-7;
}  // namespace

Engine::Engine()
    : input_(std::make_unique<NullInputSystem>()),
      physics_(std::make_unique<NullPhysicsSystem>()),
      audio_(std::make_unique<NullAudioSystem>()),
      renderer_(std::make_unique<NullRenderSystem>()),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      activeScene_(std::make_unique<Scene>("Untitled", -1)),
      previous_(current_) {
    current_ = this;
    components_.reserve(1024);
    updaters_.reserve(1024);
    lateUpdaters_.reserve(1024);
    fixedUpdaters_.reserve(1024);
    updateRun_.runnable.reserve(1024);
    lateUpdateRun_.runnable.reserve(1024);
    fixedUpdateRun_.runnable.reserve(1024);
    pendingStart_.reserve(256);
    scheduled_.reserve(256);
    routines_.reserve(64);
}

Engine::~Engine() {
    UnloadScene(*activeScene_);
    UnloadScene(*persistentScene_);
    SweepRoutines();
    activeScene_.reset();
    persistentScene_.reset();
    // The platform systems go last: components unregister from them as they are destroyed.
    renderer_.reset();
    audio_.reset();
    physics_.reset();
    input_.reset();
    current_ = previous_;
}

void Engine::NoEngineRunning() {
    std::fputs("engine: no engine is running\n", stderr);
    std::abort();
}

void Engine::SetInput(std::unique_ptr<InputSystem> system) {
    input_ = system ? std::move(system) : std::make_unique<NullInputSystem>();
}
void Engine::SetPhysics(std::unique_ptr<PhysicsSystem> system) {
    physics_ = system ? std::move(system) : std::make_unique<NullPhysicsSystem>();
}
void Engine::SetAudio(std::unique_ptr<AudioSystem> system) {
    audio_ = system ? std::move(system) : std::make_unique<NullAudioSystem>();
}
void Engine::SetRenderer(std::unique_ptr<RenderSystem> system) {
    renderer_ = system ? std::move(system) : std::make_unique<NullRenderSystem>();
}

size_t Engine::objectCount() const {
    return activeScene_->objects().size() + persistentScene_->objects().size();
}

void Engine::RegisterComponent(Component& component) {
    components_.push_back(&component);
    if (component.frameHooks_ & kUpdateHook) updaters_.push_back(&component);
    if (component.frameHooks_ & kLateUpdateHook) lateUpdaters_.push_back(&component);
    if (component.frameHooks_ & kFixedUpdateHook) fixedUpdaters_.push_back(&component);
    component.serial_ = nextComponentSerial_++;
    NoteLifecycleChange(component);
}

void Engine::NoteLifecycleChange(const Component& component) {
    if (component.frameHooks_ & kUpdateHook) ++updateRun_.changes;
    if (component.frameHooks_ & kLateUpdateHook) ++lateUpdateRun_.changes;
    if (component.frameHooks_ & kFixedUpdateHook) ++fixedUpdateRun_.changes;
}

void Engine::NoteHookListsChanged() {
    ++updateRun_.changes;
    ++lateUpdateRun_.changes;
    ++fixedUpdateRun_.changes;
}

template <class Hook>
void Engine::RunHook(const std::vector<Component*>& hooked, HookRun& run, Hook hook) {
    const auto runs = [](const Component& c) {
        return c.started_ && c.enableState_ && !c.destroyed_;
    };
    if (run.madeAt != run.changes) {
        run.runnable.clear();
        for (size_t i = 0; i < hooked.size(); ++i) {
            if (runs(*hooked[i])) run.runnable.push_back(static_cast<std::uint32_t>(i));
        }
        run.madeAt = run.changes;
    }
    for (const std::uint32_t index : run.runnable) {
        hook(*hooked[index]);
        if (run.madeAt == run.changes) continue;
        // The hook changed some component's state: the rest of the list is checked one by
        // one, as each comes, and may have grown.
        for (size_t i = index + 1; i < hooked.size(); ++i) {
            if (runs(*hooked[i])) hook(*hooked[i]);
        }
        return;
    }
}

void Engine::QueueStart(Component& component) {
    if (component.startQueued_) return;
    component.startQueued_ = true;
    pendingStart_.push_back(&component);
}

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<Component*> batch;
    batch.swap(pendingAwake_);
    for (Component* c : batch) c->pendingAwake_ = false;
    for (Component* c : batch) c->SyncLifecycle();
}

void Engine::RunFrame(float unscaledDelta) {
    Clock& c = clock_;
    ++c.frameCount;
    c.unscaledDeltaTime = unscaledDelta;
    c.unscaledTime += unscaledDelta;
    c.deltaTime = std::min(unscaledDelta, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;

    input_->Poll();
    while (c.fixedTime + c.fixedDeltaTime <= c.time + kStepTolerance) RunFixedStep();

    RunPendingStarts();
    RunHook(updaters_, updateRun_, [](Component& comp) { comp.Update(); });
    FireScheduledCalls();
    ResumeRoutines();
    RunHook(lateUpdaters_, lateUpdateRun_, [](Component& comp) { comp.LateUpdate(); });
    audio_->Update();
    renderer_->Render();

    for (auto& timed : timedDestroys_) {
        if (timed.object && timed.due <= c.time) {
            MarkForDestroy(*timed.object);
            timed.object = nullptr;
        }
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return t.object == nullptr; });
    DestroyPending();
    ApplyPendingSceneChange();
}

void Engine::RunFrames(int frames, float unscaledDelta) {
    for (int i = 0; i < frames && !quitRequested_; ++i) RunFrame(unscaledDelta);
}

void Engine::RunFixedStep() {
    Clock& c = clock_;
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
    RunPendingStarts();
    RunHook(fixedUpdaters_, fixedUpdateRun_, [](Component& comp) { comp.FixedUpdate(); });
    physics_->Step(c.fixedDeltaTime);
    c.inFixedStep = false;
}

void Engine::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    const auto bySerial = [](const Component* a, const Component* b) {
        return a->serial_ < b->serial_;
    };
    std::sort(pendingStart_.begin(), pendingStart_.end(), bySerial);
    // One pass in registration order, as if over every component registered: a component
    // enabled by a Start in this pass starts in it only when it comes after that one.
    std::uint64_t reached = 0;
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* comp = pendingStart_[i];
        if (comp->serial_ < reached) continue;
        reached = comp->serial_;
        if (comp->started_ || comp->destroyed_ || !comp->enableState_) continue;
        comp->started_ = true;
        NoteLifecycleChange(*comp);
        const size_t queued = pendingStart_.size();
        comp->Start();
        if (pendingStart_.size() != queued)
            std::sort(pendingStart_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      pendingStart_.end(), bySerial);
    }
    // The ones enabled behind the pass wait for the next; one still disabled is queued again
    // when it is enabled.
    std::erase_if(pendingStart_, [reached](Component* comp) {
        const bool waits =
            comp->serial_ < reached && !comp->started_ && !comp->destroyed_ && comp->enableState_;
        if (!waits) comp->startQueued_ = false;
        return !waits;
    });
}

void Engine::FireScheduledCalls() {
    const double now = clock_.time;
    const size_t count = scheduled_.size();
    for (size_t i = 0; i < count; ++i) {
        // Calls may schedule more and grow the list; read through the index each time.
        if (scheduled_[i].cancelled || scheduled_[i].due > now) continue;
        if (scheduled_[i].target->destroyed_) {
            scheduled_[i].cancelled = true;
            continue;
        }
        if (scheduled_[i].rate < 0.0f) {
            scheduled_[i].cancelled = true;
        } else {
            scheduled_[i].due += std::max(scheduled_[i].rate, 0.001f);
        }
        const ScheduledCall call = scheduled_[i];
        call.thunk(*call.target, call.key);
    }
    std::erase_if(scheduled_, [](const ScheduledCall& call) { return call.cancelled; });
}

void Engine::ResumeRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (routines_[i].stopped) continue;
        if (Routine::Advance(routines_[i].handle)) routines_[i].stopped = true;
    }
    SweepRoutines();
}

void Engine::SweepRoutines() {
    for (auto& r : routines_) {
        if (r.stopped && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    }
    std::erase_if(routines_, [](const RunningRoutine& r) { return r.stopped; });
}

void Engine::StopRoutinesOf(Component& component) {
    for (auto& r : routines_) {
        if (r.owner == &component) r.stopped = true;
    }
}

void Engine::DropScheduledCallsOf(Component& component) {
    // Marked only: the next firing pass drops them without touching the target.
    for (auto& call : scheduled_) {
        if (call.target == &component) call.cancelled = true;
    }
}

void Engine::NotifyApplicationPause(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* comp = components_[i];
        if (comp->enableState_ && !comp->destroyed_) comp->OnApplicationPause(paused);
    }
}

void Engine::NotifyApplicationQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* comp = components_[i];
        if (comp->enableState_ && !comp->destroyed_) comp->OnApplicationQuit();
    }
}

}  // namespace engine
