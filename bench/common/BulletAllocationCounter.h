#pragma once
// Counts heap allocations while armed: every global operator new (bench/common), and every block
// Bullet takes through its own allocator (which bypasses operator new).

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
