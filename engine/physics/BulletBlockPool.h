#pragma once
// Bullet's memory on free lists. Bullet takes a block from the heap for every broadphase
// proxy and tree node it makes and gives it back when the object leaves the world, so each
// pooled car that comes back onto the road cost a handful of heap allocations. With the
// pool, a freed block waits on the list of its size for the next one of that size, and once
// a ride has warmed up Bullet takes nothing more from the heap. Blocks are never handed back
// to the heap: the pool holds what Bullet held at its busiest.
//
// Installed by the first PhysicsWorld, before any Bullet object exists: a block must go back
// to the allocator it came from. Builds with AddressSanitizer leave Bullet on the heap, so
// that the sanitizer keeps seeing its blocks come and go.

#include <cstddef>

namespace engine::bullet {

/// Routes Bullet's allocations through the pool; later calls change nothing.
void UseBlockPool();
/// Whether Bullet allocates through the pool: not in builds with AddressSanitizer.
bool BlockPoolInUse();
/// Blocks the pool has taken from the heap in this program; 0 without the pool.
std::size_t HeapBlocksTaken();
/// Sets count blocks for Bullet objects of this size aside for objects that will come and go
/// later (a pooled car's broadphase proxies and tree nodes), taking from the heap now only
/// what the free list lacks beyond the blocks already set aside; does nothing without the
/// pool.
void ReserveBlocks(std::size_t size, std::size_t count);
/// Gives up blocks set aside by ReserveBlocks, once their object has come into the world and
/// taken them, or was destroyed before it did; they stay on the free list.
void ReleaseBlocks(std::size_t size, std::size_t count);

}  // namespace engine::bullet
