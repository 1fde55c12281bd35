// Registration: colliders and bodies join and leave the world here. They are built into
// Bullet lazily (PhysicsWorldBuild.cpp), so that a prefab enabling a body and its colliders
// in any order builds each once.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletBlockPool.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsDispatcher.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
PhysicsWorld* gCurrent = nullptr;

constexpr std::size_t kExpectedColliders = 1024;
constexpr std::size_t kExpectedBodies = 128;
// Fattens a moving proxy ahead of its motion by this share of its half size, so that cars
// and the rider re-sort the broadphase tree every several steps rather than every step. Twice
// the half size spends the fewest instructions on a ride: less and the tree is re-sorted
// more often, more and the fatter boxes bring more pairs to look at.
constexpr btScalar kBroadphasePrediction = 2.0f;

/// Contact manifolds and pair algorithms Bullet keeps in pools of its own, made whole with the
/// world: a busy road holds a couple of hundred of each. Bullet's 4096 of each took 5 MB that
/// no ride touched; beyond these it takes them from the block pool.
constexpr int kManifoldPool = 1024;
constexpr int kAlgorithmPool = 1024;

std::unique_ptr<btCollisionConfiguration> MakeConfiguration() {
    bullet::UseBlockPool();  // before Bullet's first block
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
    return std::make_unique<btDefaultCollisionConfiguration>(pools);
}

/// Pairs the broadphase's pair cache has room for from the start, more than a busy road meets.
constexpr int kExpectedPairs = 2048;
/// Depth of the broadphase trees' walks they have room for from the start.
constexpr int kExpectedTreeWalk = 512;

// The pair cache grows its tables only as pairs come, and Bullet offers no other way to size
// them: as many pairs as a ride may hold are added between stand-in proxies and removed
// again, which leaves the room behind.
void ReservePairs(btOverlappingPairCache& cache) {
    const int proxies = static_cast<int>(std::sqrt(2.0 * kExpectedPairs)) + 2;
    std::vector<btBroadphaseProxy> standIns(static_cast<std::size_t>(proxies));
    for (int i = 0; i < proxies; ++i) {
        btBroadphaseProxy& standIn = standIns[static_cast<std::size_t>(i)];
        standIn.m_uniqueId = i + 1;
        standIn.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        standIn.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    for (auto& a : standIns) {
        for (auto& b : standIns) {
            if (a.m_uniqueId < b.m_uniqueId) cache.addOverlappingPair(&a, &b);
        }
    }
    for (auto& a : standIns) {
        for (auto& b : standIns) {
            if (a.m_uniqueId < b.m_uniqueId) cache.removeOverlappingPair(&a, &b, nullptr);
        }
    }
}

/// Children of the largest compound body a ride builds (the roadside movers have a handful).
constexpr std::size_t kExpectedCompoundChildren = 16;
/// Pairs with compound bodies a ride may meet for the first time at once.
constexpr std::size_t kExpectedCompoundPairs = 8;

// Bullet's algorithm for a pair with a compound body keeps a list with one child algorithm
// per child and, while it runs, a list of a child's contact manifolds (as long as a list of one
// or two children): both are made when the pair first meets, often long into a ride, as a
// city forklift first meets the ground. Blocks for them wait on the free lists from the start;
// a scene loaded again finds them there.
void ReserveCompoundPairLists() {
    for (std::size_t children = 1; children <= kExpectedCompoundChildren; ++children) {
        const std::size_t bytes = children * sizeof(btCollisionAlgorithm*);
        bullet::ReserveBlocks(bytes, kExpectedCompoundPairs);
        bullet::ReleaseBlocks(bytes, kExpectedCompoundPairs);
    }
}

std::unique_ptr<btDbvtBroadphase> MakeBroadphase() {
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    broadphase->m_prediction = kBroadphasePrediction;
    ReservePairs(*broadphase->getOverlappingPairCache());
    for (btDbvt& tree : broadphase->m_sets) tree.m_stkStack.reserve(kExpectedTreeWalk);
    return broadphase;
}

}  // namespace

using bullet::ToBullet;

PhysicsWorld::PhysicsWorld()
    : configuration_(MakeConfiguration()),
      dispatcher_(std::make_unique<PhysicsDispatcher>(configuration_.get())),
      broadphase_(MakeBroadphase()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
    ReserveCompoundPairLists();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(dispatcher_->pairFilter());
    // Room for every object a ride brings into the world, so that none grows a list then.
    world_->getCollisionObjectArray().reserve(
        static_cast<int>(kExpectedColliders + kExpectedBodies));
    world_->getNonStaticRigidBodies().reserve(static_cast<int>(kExpectedBodies));
    world_->setGravity(ToBullet(gravity_));
    // Static colliders sleep in Bullet; the ones added or moved are woken for one step.
    world_->setForceUpdateAllAabbs(false);
    colliders_.reserve(kExpectedColliders);
    pendingColliders_.reserve(kExpectedColliders);
    wokenStatics_.reserve(kExpectedColliders);
    bodies_.reserve(kExpectedBodies);
    pendingBodies_.reserve(kExpectedBodies);
    gCurrent = this;

    // A scene built before the world was installed joins it now.
    if (!Engine::HasCurrent()) return;
    for (Component* component : Engine::Current().components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* body = dynamic_cast<Rigidbody*>(component)) {
            Add(*body);
        } else if (auto* collider = dynamic_cast<Collider*>(component)) {
            Add(*collider);
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    while (!colliders_.empty()) Remove(*colliders_.back());
    while (!bodies_.empty()) Remove(*bodies_.back());
    if (gCurrent == this) gCurrent = nullptr;
}

template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, T& item) {
    T* last = list.back();
    list[item.registryIndex_] = last;
    last->registryIndex_ = item.registryIndex_;
    list.pop_back();
}

PhysicsWorld* PhysicsWorld::Current() {
    return gCurrent;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_ == this) return;
    if (collider.world_) collider.world_->Remove(collider);
    collider.world_ = this;
    collider.serial_ = nextSerial_++;
    collider.registryIndex_ = colliders_.size();
    colliders_.push_back(&collider);
    MarkPending(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this) return;
    if (collider.pending_) {
        std::erase(pendingColliders_, &collider);
        collider.pending_ = false;
    }
    if (collider.realized_) {
        contacts_.WakePartners(collider);
        Unrealize(collider);
    }
    contacts_.Forget(collider);
    SwapRemove(colliders_, collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::Invalidate(Collider& collider) {
    if (collider.world_ != this) return;
    Unrealize(collider);
    MarkPending(collider);
}

void PhysicsWorld::MarkPending(Collider& collider) {
    if (collider.pending_) return;
    collider.pending_ = true;
    pendingColliders_.push_back(&collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.world_ == this) return;
    if (body.world_) body.world_->Remove(body);
    body.world_ = this;
    body.registryIndex_ = bodies_.size();
    bodies_.push_back(&body);
    body.pending_ = true;
    pendingBodies_.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.world_ != this) return;
    if (body.pending_) {
        std::erase(pendingBodies_, &body);
        body.pending_ = false;
    }
    if (body.realized_) {
        while (!body.attached_.empty()) {
            Collider& collider = *body.attached_.back();
            Unrealize(collider);
            // A collider still enabled becomes static or joins a body further up; one whose
            // object is going inactive with the body leaves now, silently.
            if (collider.isActiveAndEnabled() && collider.gameObject().activeInHierarchy()) {
                MarkPending(collider);
            } else {
                Remove(collider);
            }
        }
        world_->removeRigidBody(body.body_.get());
        body.realized_ = false;
    }
    body.moveTarget_.reset();
    body.velocity_ = glm::vec3(0.0f);
    SwapRemove(bodies_, body);
    body.world_ = nullptr;
}

Rigidbody* PhysicsWorld::ResolveBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->world_ == this) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::Flush() {
    // Bodies first, so that their colliders find them.
    for (std::size_t i = 0; i < pendingBodies_.size(); ++i) {
        if (pendingBodies_[i]->pending_) Realize(*pendingBodies_[i]);
    }
    pendingBodies_.clear();
    for (std::size_t i = 0; i < pendingColliders_.size(); ++i) {
        if (pendingColliders_[i]->pending_) Realize(*pendingColliders_[i]);
    }
    pendingColliders_.clear();
}

}  // namespace engine
