// Objects cloned into a pool and switched off before the first physics step, as the traffic
// pool fills at the start of a ride: switched on and off later, the first time as much as
// again and again, they take nothing from the heap, neither ours nor Bullet's, and still
// touch what they meet.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BulletBlockPool.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/AllocationCounting.h"

namespace physics_test {
namespace {

using engine::GameObject;

/// Counts the objects coming in, without the allocations of a written log.
struct EnterCounter : engine::Component {
    int entered = 0;
    void OnTriggerEnter(engine::Collider&) override { ++entered; }
};

class PooledObjectTest : public PhysicsTest {
  protected:
    /// A kinematic car with its body box and a zone ahead of it, switched off at once.
    GameObject* PooledCar(float x) {
        GameObject* car = MakeBox("Car", {x, 0, 0});
        AddBody(car, true);
        MakeBox("Zone", {0, 0, 2}, glm::vec3(1.0f), true, &car->transform());
        car->SetActive(false);
        return car;
    }

    /// Rounds of switching on every car, every second car, every third, and all off again.
    void SwitchRounds(std::vector<GameObject*>& pool) {
        for (std::size_t every = 1; every <= 3; ++every) {
            for (std::size_t i = 0; i < pool.size(); i += every) pool[i]->SetActive(true);
            Step();
            for (GameObject* car : pool) car->SetActive(false);
            Step();
        }
    }
};

TEST_F(PooledObjectTest, SwitchedOnAndOffTheyAllocateNothing) {
    std::vector<GameObject*> pool;
    // Side by side, each touching the next: switched on together they make many pairs.
    for (int i = 0; i < 24; ++i) pool.push_back(PooledCar(0.5f * static_cast<float>(i)));
    auto* gate = MakeBox("Gate", {0, 0, 0}, glm::vec3(2.0f), true)->AddComponent<EnterCounter>();
    Step();

    const std::size_t bulletBlocks = engine::bullet::HeapBlocksTaken();
    testsupport::StartCountingAllocations();
    SwitchRounds(pool);
    SwitchRounds(pool);
    const long allocations = testsupport::StopCountingAllocations();
    // The cars within reach of the gate came in each round and went out again silently: four,
    // then two of every second, then two of every third.
    EXPECT_EQ(gate->entered, 16);
    if (testsupport::CountsAllocations()) {
        EXPECT_EQ(allocations, 0);
    }
    if (engine::bullet::BlockPoolInUse()) {
        EXPECT_EQ(engine::bullet::HeapBlocksTaken(), bulletBlocks);
    }
}

TEST_F(PooledObjectTest, ACarRescaledWhileOffTakesNoNewBlockForItsShape) {
    if (!engine::bullet::BlockPoolInUse())
        GTEST_SKIP() << "Bullet stays on the heap under AddressSanitizer";
    GameObject* car = PooledCar(0.0f);
    Step();
    car->SetActive(true);
    Step();
    car->SetActive(false);
    Step();
    const std::size_t bulletBlocks = engine::bullet::HeapBlocksTaken();
    for (float scale : {1.5f, 0.8f, 1.2f}) {
        car->transform().SetLocalScale(glm::vec3(scale));
        car->SetActive(true);
        Step();
        car->SetActive(false);
        Step();
    }
    EXPECT_EQ(engine::bullet::HeapBlocksTaken(), bulletBlocks);
}

TEST_F(PooledObjectTest, APoolFilledAgainTakesNoMoreBlocks) {
    if (!engine::bullet::BlockPoolInUse())
        GTEST_SKIP() << "Bullet stays on the heap under AddressSanitizer";
    // A restart drops the ride's pool and fills a new one: the blocks set aside for the old
    // cars are on the free lists and serve the new ones.
    const auto fillAndDrop = [this] {
        std::vector<GameObject*> pool;
        for (int i = 0; i < 24; ++i) pool.push_back(PooledCar(0.5f * static_cast<float>(i)));
        Step();
        pool[0]->SetActive(true);
        Step();
        for (GameObject* car : pool) engine::Destroy(car);
        Step();
    };
    // The first two rides reach the pool's high-water mark; a block set aside for each car
    // of each ride would take 72 more blocks a restart.
    fillAndDrop();
    fillAndDrop();
    const std::size_t bulletBlocks = engine::bullet::HeapBlocksTaken();
    for (int restart = 0; restart < 10; ++restart) fillAndDrop();
    EXPECT_EQ(engine::bullet::HeapBlocksTaken(), bulletBlocks);
}

TEST_F(PooledObjectTest, ACompoundBodyMeetingSeveralObjectsAtOnceTakesNoNewBlock) {
    if (!engine::bullet::BlockPoolInUse())
        GTEST_SKIP() << "Bullet stays on the heap under AddressSanitizer";
    // A forklift of seven boxes on a kinematic body, as the roadside movers are built: the
    // first time its compound shape meets a crate, a wall and a zone at once, Bullet makes a
    // list of seven child algorithms for each pair.
    GameObject* mover = engine::GameObject::Create("Mover");
    mover->transform().SetPosition({0, 0, 0});
    AddBody(mover, true);
    for (int part = 0; part < 7; ++part)
        MakeBox("Part", {0.4f * static_cast<float>(part), 0, 0}, glm::vec3(0.5f), false,
                &mover->transform());
    std::vector<GameObject*> met;
    met.push_back(MakeBox("Crate", {20, 0, 0}));
    met.push_back(MakeBox("Wall", {20, 0, 1}));
    met.push_back(MakeBox("Zone", {20, 0, -1}, glm::vec3(1.0f), true));
    Step();

    const std::size_t bulletBlocks = engine::bullet::HeapBlocksTaken();
    mover->transform().SetPosition({19, 0, 0});
    Step();
    EXPECT_EQ(engine::bullet::HeapBlocksTaken(), bulletBlocks);
}

}  // namespace
}  // namespace physics_test
