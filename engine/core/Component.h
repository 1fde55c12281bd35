#pragma once
// Behaviour attached to a scene object. The engine calls the hooks of active, enabled
// components only; the order between components within one phase is not fixed.
//   Awake      once, when the object is first active (after the whole prefab or scene is built)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first frame or physics step
//   FixedUpdate each physics step; Update each frame; LateUpdate after every Update
//   OnDisable  each time it stops being active and enabled; OnDestroy once, at destruction

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// Identifies a member function for scheduled calls, so that the same method can be
/// scheduled, cancelled and asked about.
struct MethodKey {
    std::array<unsigned char, 16> bytes{};
    bool operator==(const MethodKey&) const = default;
};

using RoutineId = unsigned long long;

/// The per-frame hooks a component's class overrides; the engine calls each hook only on
/// components that have it, so the many components with none cost a frame nothing.
enum FrameHook : unsigned char {
    kUpdateHook = 1,
    kLateUpdateHook = 2,
    kFixedUpdateHook = 4,
    kAllFrameHooks = 7,
};

/// The contact hooks a component's class overrides; the physics calls only those, since most
/// components on a car or a zone hear nothing of its contacts.
enum ContactHook : unsigned char {
    kTriggerEnterHook = 1,
    kTriggerStayHook = 2,
    kTriggerExitHook = 4,
    kCollisionEnterHook = 8,
    kCollisionStayHook = 16,
    kCollisionExitHook = 32,
    kAllContactHooks = 63,
};

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Active in the scene, enabled, and not being destroyed.
    bool isActiveAndEnabled() const { return enableState_ && !destroyed_; }
    /// Whether the component's class overrides the contact hook.
    bool HasContactHook(ContactHook hook) const { return (contactHooks_ & hook) != 0; }

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    /// The application went to the background (the window lost focus or was minimised:
    /// paused true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// Calls method after delay seconds of game clock, even while the object is inactive.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        Schedule(KeyOf(method), &Call<T>, delay, -1.0f);
    }
    /// Calls method after delay, then every rate seconds.
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float rate) {
        Schedule(KeyOf(method), &Call<T>, delay, rate);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelScheduled(KeyOf(method), true);
    }
    /// Cancels every scheduled call of this component.
    void CancelInvoke() { CancelScheduled({}, false); }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return HasScheduled(KeyOf(method), true);
    }
    bool IsInvoking() const { return HasScheduled({}, false); }

    /// Starts a routine; its first step runs now. Returns 0 when the object is inactive
    /// (the routine does not start).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    using ScheduledThunk = void (*)(Component&, const MethodKey&);

  private:
    friend class GameObject;
    friend class Engine;
    friend void Destroy(Component*);

    template <class T>
    static MethodKey KeyOf(void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(MethodKey::bytes));
        MethodKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
    template <class T>
    static void Call(Component& target, const MethodKey& key) {
        void (T::*method)();
        std::memcpy(&method, key.bytes.data(), sizeof(method));
        (static_cast<T&>(target).*method)();
    }
    void Schedule(const MethodKey& key, ScheduledThunk thunk, float delay, float rate);
    void CancelScheduled(const MethodKey& key, bool matchKey);
    bool HasScheduled(const MethodKey& key, bool matchKey) const;

    /// Brings Awake/OnEnable/OnDisable in line with the object's active flag and enabled.
    void SyncLifecycle();

    template <class T>
    static constexpr unsigned char FrameHooksOf();
    template <class T>
    static constexpr unsigned char ContactHooksOf();

    GameObject* gameObject_ = nullptr;
    unsigned char frameHooks_ = kAllFrameHooks;
    unsigned char contactHooks_ = kAllContactHooks;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableState_ = false;  ///< OnEnable called and OnDisable not since
    bool started_ = false;
    bool destroyed_ = false;
    bool pendingAwake_ = false;  ///< built inside a prefab or scene still under construction
    bool startQueued_ = false;   ///< in the engine's list of components waiting for Start
    std::uint64_t serial_ = 0;   ///< registration order: components start in this order
};

template <class T>
constexpr unsigned char Component::FrameHooksOf() {
    // &T::Update names the class that declares the Update T has: Component's own when no
    // class between them overrides it.
    unsigned char hooks = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdateHook;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        hooks |= kFixedUpdateHook;
    return hooks;
}

template <class T>
constexpr unsigned char Component::ContactHooksOf() {
    using TriggerHook = void (Component::*)(Collider&);
    using CollisionHook = void (Component::*)(const Collision&);
    unsigned char hooks = 0;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook>) hooks |= kTriggerEnterHook;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>) hooks |= kTriggerStayHook;
    if (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>) hooks |= kTriggerExitHook;
    if (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook>)
        hooks |= kCollisionEnterHook;
    if (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook>) hooks |= kCollisionStayHook;
    if (!std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>) hooks |= kCollisionExitHook;
    return hooks;
}

}  // namespace engine
