#pragma once
// The contacts of one world from step to step. After a step it reads the touching pairs
// from Bullet, diffs them with the pairs of the step before into enter, stay and exit, and
// calls the hooks on the components of the object owning each collider. Exits go first, so
// that a flag cleared by one object leaving and set by another arriving in the same step
// ends up set.
// The hooks run game code that may disable, deactivate, move or destroy anything: events
// are delivered from a snapshot, and a collider that leaves the world mid-pass drops its
// events still queued. Only the components whose class has a hook for the event hear it.

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Collision.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;

class ContactTracker {
  public:
    ContactTracker();

    /// After a Bullet step: takes the touching pairs from the dispatcher's manifolds and
    /// queues their events.
    void Collect(btDispatcher& dispatcher);
    /// Calls the hooks of the queued events.
    void Deliver();
    /// Drops the collider's pairs without exits and skips its queued events.
    void Forget(const Collider& collider);
    /// Wakes the sleeping bodies touching the collider: it moves or goes away.
    void WakePartners(const Collider& collider);

  private:
    /// Touching within this distance (m): solids like a contact offset, triggers overlap.
    static constexpr float kContactReach = 0.01f;
    static constexpr float kTriggerReach = 0.0f;

    using PointSet = std::array<ContactPoint, Collision::kMaxContacts>;
    struct Pair {
        Collider* a;  ///< the collider registered first
        Collider* b;
        std::uint64_t keyA;
        std::uint64_t keyB;
        bool trigger;
        glm::vec3 relativeVelocity;  ///< b's velocity minus a's (m/s); solid pairs only
        int pointCount;
        std::uint32_t points;  ///< a solid pair's points, seen from a, in its list's point sets
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        bool dropped;
        Pair pair;
    };

    /// Reads the manifold's touching pair into pair; a solid pair's points go to the point
    /// sets of this step.
    bool ReadManifold(const btPersistentManifold& manifold, Pair& pair);
    void MergeDuplicates();
    void QueueEvents();
    void Send(Event& event, bool toA);
    Collision MakeCollision(const Event& event, bool toA) const;
    static glm::vec3 StepVelocityOf(const Collider& collider);

    // Pairs sort by their colliders' keys, so they stay small; the points of solid pairs, which
    // the few colliding hooks read, stay in place beside them.
    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<PointSet> previousPoints_;
    std::vector<PointSet> currentPoints_;
    std::vector<Event> events_;
    std::vector<Event> exits_;  ///< scratch for QueueEvents
};

}  // namespace engine
