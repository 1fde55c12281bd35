#include "bench/common/BulletAllocationCounter.h"

#include "bench/common/AllocationCounter.h"
#include "engine/physics/BulletBlockPool.h"

namespace bench {
namespace {
bool gArmed = false;
std::size_t gNewCallsAtArm = 0;
std::size_t gNewCallsAtDisarm = 0;
std::size_t gBulletBlocksAtArm = 0;
std::size_t gBulletBlocksAtDisarm = 0;
}  // namespace

void AllocationCounter::Arm() {
    gNewCallsAtArm = benchsupport::AllocationCount();
    gBulletBlocksAtArm = engine::bullet::HeapBlocksTaken();
    gArmed = true;
}

void AllocationCounter::Disarm() {
    gNewCallsAtDisarm = benchsupport::AllocationCount();
    gBulletBlocksAtDisarm = engine::bullet::HeapBlocksTaken();
    gArmed = false;
}

long long AllocationCounter::newCalls() {
    const std::size_t end = gArmed ? benchsupport::AllocationCount() : gNewCallsAtDisarm;
    return static_cast<long long>(end - gNewCallsAtArm);
}

long long AllocationCounter::bulletAllocations() {
    const std::size_t end = gArmed ? engine::bullet::HeapBlocksTaken() : gBulletBlocksAtDisarm;
    return static_cast<long long>(end - gBulletBlocksAtArm);
}

}  // namespace bench
