#pragma once
// Stepwise routines: C++20 coroutines started on a component. They run their first step at
// once, then resume after the frame's updates when what they wait for is due:
//   co_await Wait{1.5f};        // seconds of game clock (stands still at time scale 0)
//   co_await WaitRealtime{1};   // seconds of unscaled clock
//   co_await NextFrame{};       // the next frame
//   co_await Until{[&] { return ready; }};
//   co_await operation;         // a background scene load (std::shared_ptr<AsyncOperation>)
//   co_await OtherRoutine();    // a nested routine, run to its end
// A routine stops when its object becomes inactive or is destroyed.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/RoutineFramePool.h"

namespace engine {

class AsyncOperation;

struct Wait {
    float seconds;
};
struct WaitRealtime {
    float seconds;
};
struct NextFrame {};
/// Keep the predicate's captures plain pointers or values without destructors: GCC 12
/// destroys a lambda that owns something (a shared_ptr copy) twice when it is built inside the
/// co_await expression, and the routine's end crashes.
struct Until {
    std::function<bool()> predicate;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, GameTime, RealTime, Frame, Predicate, Operation, Child };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0.0;
        long long frame = 0;
        std::function<bool()> predicate;
        std::shared_ptr<AsyncOperation> operation;
        Handle child;

        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) {
            RoutineFramePool::Release(frame, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(WaitRealtime wait);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Until until);
        std::suspend_always await_transform(std::shared_ptr<AsyncOperation> operation);
        auto await_transform(Routine&& nested) {
            struct Awaiter {
                promise_type& parent;
                Handle nested;
                bool await_ready() const noexcept { return false; }
                bool await_suspend(Handle) {
                    nested.resume();
                    if (nested.done()) {
                        nested.destroy();
                        return false;
                    }
                    parent.kind = WaitKind::Child;
                    parent.child = nested;
                    return true;
                }
                void await_resume() const noexcept {}
            };
            return Awaiter{*this, nested.Release()};
        }
        ~promise_type() {
            if (child) child.destroy();
        }
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Whether what the routine waits for is due now; nested routines are advanced here.
    /// Resumes it when due and returns true once it has finished.
    static bool Advance(Handle handle);

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
