#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletLinks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Room for a busy ride without growing during it: the rider, forty cars and their triggers.
constexpr std::size_t kExpectedPairs = 512;

bool KeyLess(std::uint64_t a0, std::uint64_t b0, std::uint64_t a1, std::uint64_t b1) {
    return a0 != a1 ? a0 < a1 : b0 < b1;
}

// Walks two key-sorted pair lists side by side: visit(before, now) with nullptr for a pair
// missing from one side.
template <class Pair, class Visit>
void Merge(const std::vector<Pair>& before, const std::vector<Pair>& now, Visit visit) {
    std::size_t i = 0;
    std::size_t k = 0;
    while (i < before.size() || k < now.size()) {
        if (k == now.size() || (i < before.size() && KeyLess(before[i].keyA, before[i].keyB,
                                                             now[k].keyA, now[k].keyB))) {
            visit(&before[i++], nullptr);
        } else if (i == before.size() ||
                   KeyLess(now[k].keyA, now[k].keyB, before[i].keyA, before[i].keyB)) {
            visit(nullptr, &now[k++]);
        } else {
            visit(&before[i++], &now[k++]);
        }
    }
}
}  // namespace

glm::vec3 ContactTracker::StepVelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body ? body->stepVelocity_ : glm::vec3(0.0f);
}

ContactTracker::ContactTracker() {
    previous_.reserve(kExpectedPairs);
    current_.reserve(kExpectedPairs);
    previousPoints_.reserve(kExpectedPairs);
    currentPoints_.reserve(kExpectedPairs);
    events_.reserve(2 * kExpectedPairs);
    exits_.reserve(kExpectedPairs);
}

bool ContactTracker::ReadManifold(const btPersistentManifold& manifold, Pair& pair) {
    const int count = manifold.getNumContacts();
    if (count == 0) return false;
    const btManifoldPoint& first = manifold.getContactPoint(0);
    Collider* collider0 = bullet::ColliderOf(*manifold.getBody0(), first.m_index0);
    Collider* collider1 = bullet::ColliderOf(*manifold.getBody1(), first.m_index1);
    if (!collider0 || !collider1 || !bullet::MayTouch(*collider0, *collider1)) return false;

    const bool swapped = collider1->serial_ < collider0->serial_;
    pair.a = swapped ? collider1 : collider0;
    pair.b = swapped ? collider0 : collider1;
    pair.keyA = pair.a->serial_;
    pair.keyB = pair.b->serial_;
    pair.trigger = pair.a->isTrigger() || pair.b->isTrigger();
    pair.pointCount = 0;
    if (pair.trigger) {
        // A trigger hears only that it overlaps.
        for (int i = 0; i < count && pair.pointCount == 0; ++i) {
            if (manifold.getContactPoint(i).getDistance() <= kTriggerReach) pair.pointCount = 1;
        }
        return pair.pointCount > 0;
    }
    pair.points = static_cast<std::uint32_t>(currentPoints_.size());
    PointSet& points = currentPoints_.emplace_back();
    for (int i = 0; i < count && pair.pointCount < Collision::kMaxContacts; ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > kContactReach) continue;
        // Bullet's normal points from body 1 towards body 0.
        const glm::vec3 towards0 = bullet::ToGlm(point.m_normalWorldOnB);
        ContactPoint& out = points[static_cast<std::size_t>(pair.pointCount++)];
        out.point = 0.5f * (bullet::ToGlm(point.getPositionWorldOnA()) +
                            bullet::ToGlm(point.getPositionWorldOnB()));
        out.normal = swapped ? -towards0 : towards0;
        out.separation = point.getDistance();
        out.thisCollider = pair.a;
        out.otherCollider = pair.b;
    }
    if (pair.pointCount == 0) {
        currentPoints_.pop_back();
        return false;
    }
    pair.relativeVelocity = StepVelocityOf(*pair.b) - StepVelocityOf(*pair.a);
    return true;
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    current_.clear();
    currentPoints_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    Pair pair;
    for (int i = 0; i < manifolds; ++i) {
        if (ReadManifold(*dispatcher.getManifoldByIndexInternal(i), pair)) current_.push_back(pair);
    }
    std::sort(current_.begin(), current_.end(),
              [](const Pair& x, const Pair& y) { return KeyLess(x.keyA, x.keyB, y.keyA, y.keyB); });
    MergeDuplicates();
    QueueEvents();
    previous_.swap(current_);
    previousPoints_.swap(currentPoints_);
}

void ContactTracker::MergeDuplicates() {
    // Two manifolds for one pair of colliders: keep one pair with the points of both.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < current_.size(); ++i) {
        if (kept > 0 && current_[kept - 1].keyA == current_[i].keyA &&
            current_[kept - 1].keyB == current_[i].keyB) {
            Pair& into = current_[kept - 1];
            const Pair& from = current_[i];
            if (into.trigger) continue;
            for (int p = 0; p < from.pointCount && into.pointCount < Collision::kMaxContacts; ++p) {
                currentPoints_[into.points][static_cast<std::size_t>(into.pointCount++)] =
                    currentPoints_[from.points][static_cast<std::size_t>(p)];
            }
            continue;
        }
        if (kept != i) current_[kept] = current_[i];
        ++kept;
    }
    current_.resize(kept);
}

void ContactTracker::QueueEvents() {
    // The few exits are gathered apart in the same walk and go in front of the rest.
    events_.clear();
    exits_.clear();
    Merge(previous_, current_, [this](const Pair* before, const Pair* now) {
        if (before && (!now || now->trigger != before->trigger))
            exits_.push_back({Kind::Exit, false, *before});
        if (!now) return;
        const bool staying = before && before->trigger == now->trigger;
        events_.push_back({staying ? Kind::Stay : Kind::Enter, false, *now});
    });
    if (!exits_.empty()) events_.insert(events_.begin(), exits_.begin(), exits_.end());
}

void ContactTracker::Deliver() {
    // Hooks never add events, so the references stay valid while they run.
    for (Event& event : events_) {
        Send(event, true);
        Send(event, false);
    }
    events_.clear();
}

namespace {

ContactHook HookFor(bool trigger, int kind) {
    static constexpr ContactHook kTriggerHooks[] = {kTriggerEnterHook, kTriggerStayHook,
                                                    kTriggerExitHook};
    static constexpr ContactHook kCollisionHooks[] = {kCollisionEnterHook, kCollisionStayHook,
                                                      kCollisionExitHook};
    return trigger ? kTriggerHooks[kind] : kCollisionHooks[kind];
}

}  // namespace

void ContactTracker::Send(Event& event, bool toA) {
    if (event.dropped) return;
    Collider& other = toA ? *event.pair.b : *event.pair.a;
    GameObject& receiver = toA ? event.pair.a->gameObject() : event.pair.b->gameObject();
    const ContactHook hook = HookFor(event.pair.trigger, static_cast<int>(event.kind));
    if (!receiver.MayHearContact(hook)) return;
    const auto& components = receiver.components();
    if (std::none_of(components.begin(), components.end(),
                     [hook](const auto& component) { return component->HasContactHook(hook); }))
        return;
    const Collision collision = event.pair.trigger ? Collision{} : MakeCollision(event, toA);
    // Hooks may add components to the receiver: walk by index and read the size each time.
    for (std::size_t i = 0; i < receiver.components().size() && !event.dropped; ++i) {
        Component& component = *receiver.components()[i];
        if (!component.HasContactHook(hook) || !component.isActiveAndEnabled()) continue;
        if (event.pair.trigger) {
            switch (event.kind) {
                case Kind::Enter:
                    component.OnTriggerEnter(other);
                    break;
                case Kind::Stay:
                    component.OnTriggerStay(other);
                    break;
                case Kind::Exit:
                    component.OnTriggerExit(other);
                    break;
            }
        } else {
            switch (event.kind) {
                case Kind::Enter:
                    component.OnCollisionEnter(collision);
                    break;
                case Kind::Stay:
                    component.OnCollisionStay(collision);
                    break;
                case Kind::Exit:
                    component.OnCollisionExit(collision);
                    break;
            }
        }
    }
}

Collision ContactTracker::MakeCollision(const Event& event, bool toA) const {
    const Pair& pair = event.pair;
    Collider& other = toA ? *pair.b : *pair.a;
    Collision collision;
    collision.collider = &other;
    collision.gameObject = &other.gameObject();
    collision.rigidbody = other.attachedRigidbody();
    collision.relativeVelocity = toA ? pair.relativeVelocity : -pair.relativeVelocity;
    if (event.kind == Kind::Exit) return collision;
    // Entering and staying pairs are this step's, whose points are in previousPoints_ now.
    const PointSet& points = previousPoints_[pair.points];
    collision.contactCount = pair.pointCount;
    for (std::size_t i = 0; i < static_cast<std::size_t>(pair.pointCount); ++i) {
        ContactPoint point = points[i];
        if (!toA) {
            point.normal = -point.normal;
            std::swap(point.thisCollider, point.otherCollider);
        }
        collision.contactPoints[i] = point;
    }
    return collision;
}

void ContactTracker::Forget(const Collider& collider) {
    const auto involves = [&collider](const Pair& pair) {
        return pair.a == &collider || pair.b == &collider;
    };
    std::erase_if(previous_, involves);
    for (Event& event : events_) {
        if (involves(event.pair)) event.dropped = true;
    }
}

void ContactTracker::WakePartners(const Collider& collider) {
    for (const Pair& pair : previous_) {
        const Collider* partner = pair.a == &collider   ? pair.b
                                  : pair.b == &collider ? pair.a
                                                        : nullptr;
        const Rigidbody* body = partner ? partner->attachedRigidbody() : nullptr;
        if (body && body->realized_ && !body->isKinematic()) body->body_->activate(true);
    }
}

}  // namespace engine
