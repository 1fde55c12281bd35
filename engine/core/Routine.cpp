#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    }
    std::terminate();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    kind = WaitKind::GameTime;
    until = Time::clock().time + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealtime wait) {
    kind = WaitKind::RealTime;
    until = Time::clock().unscaledTime + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    kind = WaitKind::Frame;
    frame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Until wait) {
    kind = WaitKind::Predicate;
    predicate = std::move(wait.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    kind = WaitKind::Operation;
    operation = std::move(op);
    return {};
}

namespace {
bool IsDue(const Routine::promise_type& p) {
    const Clock& clock = Time::clock();
    switch (p.kind) {
        case Routine::WaitKind::None:
            return true;
        case Routine::WaitKind::GameTime:
            return clock.time >= p.until;
        case Routine::WaitKind::RealTime:
            return clock.unscaledTime >= p.until;
        case Routine::WaitKind::Frame:
            return clock.frameCount > p.frame;
        case Routine::WaitKind::Predicate:
            return p.predicate();
        case Routine::WaitKind::Operation:
            return !p.operation || p.operation->isDone();
        case Routine::WaitKind::Child:
            return false;
    }
    return true;
}
}  // namespace

bool Routine::Advance(Handle handle) {
    promise_type& p = handle.promise();
    if (p.kind == WaitKind::Child) {
        if (!Advance(p.child)) return false;
        p.child.destroy();
        p.child = {};
    } else if (!IsDue(p)) {
        return false;
    }
    p.kind = WaitKind::None;
    p.predicate = nullptr;
    p.operation.reset();
    handle.resume();
    return handle.done();
}

}  // namespace engine
