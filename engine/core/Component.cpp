#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncLifecycle();
}

void Component::SyncLifecycle() {
    if (destroyed_ || pendingAwake_) return;
    const bool active = gameObject_->activeInHierarchy();
    if (active && !awoken_) {
        awoken_ = true;
        Awake();
        if (destroyed_) return;
    }
    const bool shouldRun = awoken_ && enabled_ && gameObject_->activeInHierarchy();
    if (shouldRun && !enableState_) {
        enableState_ = true;
        Engine& engine = Engine::Current();
        engine.NoteLifecycleChange(*this);
        if (!started_) engine.QueueStart(*this);
        OnEnable();
    } else if (!shouldRun && enableState_) {
        enableState_ = false;
        Engine::Current().NoteLifecycleChange(*this);
        OnDisable();
    }
}

void Component::Schedule(const MethodKey& key, ScheduledThunk thunk, float delay, float rate) {
    Engine& engine = Engine::Current();
    engine.scheduled_.push_back(
        {this, key, thunk, engine.clock().time + std::max(0.0f, delay), rate, false});
}

void Component::CancelScheduled(const MethodKey& key, bool matchKey) {
    for (auto& call : Engine::Current().scheduled_) {
        if (call.target == this && (!matchKey || call.key == key)) call.cancelled = true;
    }
}

bool Component::HasScheduled(const MethodKey& key, bool matchKey) const {
    const auto& calls = Engine::Current().scheduled_;
    return std::any_of(calls.begin(), calls.end(), [&](const auto& call) {
        return call.target == this && !call.cancelled && (!matchKey || call.key == key);
    });
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!routine || destroyed_ || !gameObject_->activeInHierarchy()) return 0;
    Engine& engine = Engine::Current();
    const RoutineId id = engine.nextRoutineId_++;
    const Routine::Handle handle = routine.Release();
    const size_t index = engine.routines_.size();
    engine.routines_.push_back({this, handle, id, false});
    if (Routine::Advance(handle)) engine.routines_[index].stopped = true;
    return id;
}

void Component::StopRoutine(RoutineId id) {
    for (auto& r : Engine::Current().routines_) {
        if (r.id == id) r.stopped = true;
    }
}

void Component::StopAllRoutines() {
    Engine::Current().StopRoutinesOf(*this);
}

}  // namespace engine
