#pragma once
// The physics system, on Bullet. Install one per engine:
//   engine.SetPhysics(std::make_unique<engine::PhysicsWorld>());
// Colliders and bodies join the world installed last when they are enabled; ones already
// enabled when it is created join it then. Each engine physics step is one Bullet step:
//   1. build the Bullet side of colliders and bodies enabled or changed since the last step;
//   2. mirror moved transforms into Bullet (kinematic and static ones; MovePosition targets);
//   3. one Bullet step of dt, no substeps;
//   4. write the poses of awake dynamic bodies back to their transforms;
//   5. diff the touching pairs with the last step and call the enter/stay/exit hooks.
// Ray casts see the colliders where the last step left them (plus the ones enabled since).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Systems.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

class btCollisionConfiguration;
class btCollisionObject;
class btVector3;
class btBroadphaseInterface;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class GameObject;
class PhysicsDispatcher;
class Rigidbody;

class PhysicsWorld final : public PhysicsSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world created last and still alive; nullptr when there is none.
    static PhysicsWorld* Current();

    /// One physics step of dt seconds and its contact hooks; called by the engine's frame loop.
    void Step(float dt) override;

    /// m/s²; default (0, -9.81, 0).
    const glm::vec3& gravity() const { return gravity_; }
    /// Takes effect at the next step, for sleeping bodies too.
    void SetGravity(const glm::vec3& gravity);
    /// Which layers make contacts; changes count from the next step.
    LayerCollisionMatrix& layerCollisionMatrix() { return layers_; }
    const LayerCollisionMatrix& layerCollisionMatrix() const { return layers_; }

    /// Nearest collider along the ray within maxDistance (m) whose layer is in layerMask;
    /// layer 2 and rays starting inside a collider never hit it. Triggers count.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 std::uint32_t layerMask, RaycastHit& hit);

  private:
    friend class Collider;
    friend class Rigidbody;

    // Registration, from the components' OnEnable/OnDisable and setters.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Takes the collider out of Bullet to be rebuilt; its contacts carry on.
    void Invalidate(Collider& collider);
    /// A collider or body switched off before it was ever built, as a pool's clones are when
    /// the pool is filled, has its Bullet side made now, and the heap blocks it takes each
    /// time it comes into the world set aside: switched on later, it allocates nothing.
    void Prepare(Collider& collider);
    void Prepare(Rigidbody& body);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// Applies mass, kinematic and gravity settings to a body in Bullet.
    void RefreshBody(Rigidbody& body);
    /// Moves the body's Bullet frame to a new centre of mass.
    void Reframe(Rigidbody& body);
    /// The nearest enabled body of this world on the collider's object or a parent.
    Rigidbody* ResolveBody(const Collider& collider) const;

    /// Builds everything registered or invalidated since the last step or ray cast.
    void Flush();
    void Realize(Collider& collider);
    /// Builds the collider's shape unless the one it has fits.
    void EnsureShape(Collider& collider);
    /// Makes the body's Bullet body and compound shape unless it has them.
    static void MakeBulletBody(Rigidbody& body);
    /// Sets aside the heap blocks of a broadphase proxy and its tree nodes, once per object:
    /// reserved says whether that object's are set aside already.
    static void ReserveProxyBlocks(bool& reserved);
    /// Gives them up when the object comes into the world and takes them, or is destroyed.
    static void ReleaseProxyBlocks(bool& reserved);
    void Unrealize(Collider& collider);
    void Realize(Rigidbody& body);
    /// Applies the body's settings and adds it to Bullet.
    void InsertBody(Rigidbody& body);
    void ApplySettings(Rigidbody& body);
    /// Rebuilds the body's shape from its solid colliders: the single one centred on the
    /// body itself, or a compound of them all.
    void ReshapeBody(Rigidbody& body);
    static btVector3 InertiaOf(const Rigidbody& body);
    /// Keeps a collider that is part of a body's shape where its transform puts it.
    void FollowBody(Collider& collider);
    void InvalidateCollidersBelow(GameObject& object, Rigidbody& body);
    void MarkPending(Collider& collider);
    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item);

    // The step, in order.
    void SyncBodies();
    void SyncColliders();
    void SettleStatics();
    void WriteBackBodies();
    /// The pair filter judged the pairs by layer when they met: after a change of layers, the
    /// pairs the layers now part leave the cache, and those they now allow join it.
    void JudgePairsAgain(btCollisionObject& object);
    void JudgeAllPairsAgain();
    void FindPairsAgain(btCollisionObject& object);

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<PhysicsDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    LayerCollisionMatrix layers_;
    ContactTracker contacts_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> pendingColliders_;
    std::vector<Rigidbody*> pendingBodies_;
    /// Static colliders awake for one step after being added or moved, so that their pairs
    /// are tested even against sleeping bodies.
    std::vector<Collider*> wokenStatics_;
    std::uint64_t nextSerial_ = 1;
    unsigned pairsRevision_ = 0;  ///< the layer matrix's revision the pairs were found under
};

}  // namespace engine
