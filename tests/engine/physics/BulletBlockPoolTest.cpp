// Bullet's blocks on free lists: a block given back is handed out again for the next of its
// size, aligned as Bullet asks, without going back to the heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>

#include "engine/physics/BulletBlockPool.h"

namespace physics_test {
namespace {

TEST(BulletBlockPool, BlocksGivenBackServeTheNextOfTheirSize) {
    if (!engine::bullet::BlockPoolInUse())
        GTEST_SKIP() << "Bullet stays on the heap under AddressSanitizer";
    engine::bullet::UseBlockPool();
    const std::vector<std::size_t> sizes = {1, 16, 40, 200, 1024, 1500, 70000};
    std::vector<void*> blocks;
    for (std::size_t size : sizes) {
        void* block = btAlignedAlloc(size, 16);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u) << size;
        std::memset(block, 0xAB, size);  // the whole block is the caller's
        blocks.push_back(block);
    }
    for (void* block : blocks) btAlignedFree(block);

    const std::size_t taken = engine::bullet::HeapBlocksTaken();
    for (int round = 0; round < 3; ++round) {
        blocks.clear();
        for (std::size_t size : sizes) blocks.push_back(btAlignedAlloc(size, 16));
        for (void* block : blocks) btAlignedFree(block);
    }
    EXPECT_EQ(engine::bullet::HeapBlocksTaken(), taken);

    void* larger = btAlignedAlloc(9u << 20, 16);  // a size no physics test asks for
    EXPECT_EQ(engine::bullet::HeapBlocksTaken(), taken + 1);
    btAlignedFree(larger);
}

}  // namespace
}  // namespace physics_test
