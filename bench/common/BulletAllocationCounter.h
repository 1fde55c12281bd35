#pragma once
// Counts heap allocations while armed: every global operator new (bench/common), and every block
// taken from the heap for Bullet (which bypasses operator new; see BulletBlockPool.h).

namespace bench {

class AllocationCounter {
  public:
    /// Starts counting from zero.
    static void Arm();
    /// Stops counting.
    static void Disarm();
    static long long newCalls();
    static long long bulletAllocations();
};

}  // namespace bench
