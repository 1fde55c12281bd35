// Once the autopilot rides, its frames allocate nothing: looking down the road, choosing
// lanes round a string of standing cars, steering and working the keys. Counted with a
// replaced global operator new.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AutopilotRoad.h"
#include "engine/core/GameObject.h"
#include "game/autopilot/Autopilot.h"
#include "game/ride/PlayerControls.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// The sanitizer keeps its own books of every allocation; the count is taken without it.
#ifndef __SANITIZE_ADDRESS__
#define COUNTS_ALLOCATIONS 1
// The replacements pair malloc with free themselves; GCC cannot see that across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace game {
namespace {

TEST(AutopilotSteadyFrameTest, RidingRoundCarsAllocatesNothing) {
#ifndef COUNTS_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    AutopilotRoad road;
    road.rider->gameObject().AddComponent<Autopilot>();
    const TrafficLanes lanes = HighwayLanes();
    constexpr int kLaneOrder[] = {2, 1, 3, 0, 1, 2};
    for (int car = 0; car < 24; ++car)
        AddStandingCar(lanes[static_cast<size_t>(kLaneOrder[car % 6])], 100.0f + 120.0f * car);
    // Long enough for the HUD to have shown all a ride shows (the wheelie gauge fills in the
    // first seconds at speed), so that the interface's lists have grown to their size.
    road.RunSeconds(10.0f);
    const float aheadBefore = road.riderAhead();

    gAllocations = 0;
    gCounting = true;
    road.RunSeconds(10.0f);
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    EXPECT_FALSE(road.rider->dead);
    // The counted stretch went past several cars, each in another lane than the one before.
    EXPECT_GT(road.riderAhead() - aheadBefore, 500.0f);
}

}  // namespace
}  // namespace game
