#include "bench/common/BulletAllocationCounter.h"

#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

#include "bench/common/AllocationCounter.h"

namespace bench {
namespace {
bool gArmed = false;
std::size_t gNewCallsAtArm = 0;
std::size_t gNewCallsAtDisarm = 0;
long long gBulletAllocations = 0;

void* BulletAlloc(std::size_t size) {
    if (gArmed) ++gBulletAllocations;
    return std::malloc(size);
}

void BulletFree(void* block) {
    std::free(block);
}

// Before any world exists: Bullet's blocks must all come from one allocator.
[[maybe_unused]] const bool gBulletHooked = [] {
    btAlignedAllocSetCustom(&BulletAlloc, &BulletFree);
    return true;
}();
}  // namespace

void AllocationCounter::Arm() {
    gNewCallsAtArm = benchsupport::AllocationCount();
    gBulletAllocations = 0;
    gArmed = true;
}

void AllocationCounter::Disarm() {
    gNewCallsAtDisarm = benchsupport::AllocationCount();
    gArmed = false;
}

long long AllocationCounter::newCalls() {
    const std::size_t end = gArmed ? benchsupport::AllocationCount() : gNewCallsAtDisarm;
    return static_cast<long long>(end - gNewCallsAtArm);
}

long long AllocationCounter::bulletAllocations() {
    return gBulletAllocations;
}

}  // namespace bench
