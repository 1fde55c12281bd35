// The box-against-box overlap that trigger pairs use, with its depth and without: face axes,
// touching faces, and the edge-by-edge axes that alone can part two turned boxes.
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/TriggerOverlapAlgorithm.h"

namespace physics_test {
namespace {

btTransform Placed(const btVector3& position, const btVector3& axis = {0, 1, 0},
                   float degrees = 0.0f) {
    return btTransform(btQuaternion(axis, btRadians(degrees)), position);
}

TEST(BoxOverlap, DepthAlongTheAxisOfLeastOverlap) {
    const btVector3 cube(0.5f, 0.5f, 0.5f);
    struct Case {
        const char* name;
        btTransform b;
        bool overlaps;
        float depth;  ///< checked when overlapping
    };
    // A is the unit cube at the origin; B a unit cube placed around it.
    const Case cases[] = {
        {"side by side, 0.2 deep", Placed({0.8f, 0, 0}), true, 0.2f},
        {"faces touching", Placed({1.0f, 0, 0}), true, 0.0f},
        {"apart along x", Placed({1.2f, 0, 0}), false, 0.0f},
        {"apart along z", Placed({0.3f, 0.2f, -1.05f}), false, 0.0f},
        {"turned, its edge just inside", Placed({1.2f, 0, 0}, {0, 1, 0}, 45.0f), true, 0.007f},
        {"turned, its edge just outside", Placed({1.25f, 0, 0}, {0, 1, 0}, 45.0f), false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float depth = engine::BoxOverlapDepth(cube, btTransform::getIdentity(), cube, c.b);
        EXPECT_EQ(depth >= 0.0f, c.overlaps) << depth;
        EXPECT_EQ(engine::BoxesOverlap(cube, btTransform::getIdentity(), cube, c.b), c.overlaps);
        if (c.overlaps) {
            EXPECT_NEAR(depth, c.depth, 1e-3f);
        }
    }
}

TEST(BoxOverlap, CrossedEdgesPartOnlyAlongTheirCommonNormal) {
    // A turned about z and B about y put an edge each towards the other, the two edges
    // crossing at right angles: they meet at 1.414 apart, and no face of either box can tell.
    const btVector3 cube(0.5f, 0.5f, 0.5f);
    const btTransform a = Placed({0, 0, 0}, {0, 0, 1}, 45.0f);
    EXPECT_LT(engine::BoxOverlapDepth(cube, a, cube, Placed({1.45f, 0, 0}, {0, 1, 0}, 45.0f)), 0);
    EXPECT_GE(engine::BoxOverlapDepth(cube, a, cube, Placed({1.38f, 0, 0}, {0, 1, 0}, 45.0f)), 0);
    EXPECT_FALSE(engine::BoxesOverlap(cube, a, cube, Placed({1.45f, 0, 0}, {0, 1, 0}, 45.0f)));
    EXPECT_TRUE(engine::BoxesOverlap(cube, a, cube, Placed({1.38f, 0, 0}, {0, 1, 0}, 45.0f)));
}

TEST(BoxOverlap, SmallTurnedBoxAgainstALongZone) {
    // A long zone across the road, turned, and a car-sized box near its far end: inside it,
    // its centre outside the zone but its corner in, and just clear of it.
    const btVector3 zone(20.0f, 2.0f, 0.5f);
    const btTransform zoneFrame = Placed({100, 1, -40}, {0, 1, 0}, 30.0f);
    const btVector3 car(0.9f, 0.75f, 2.25f);
    const btVector3 alongZone = zoneFrame.getBasis().getColumn(0);
    const btVector3 acrossZone = zoneFrame.getBasis().getColumn(2);
    struct Case {
        const char* name;
        btVector3 offset;  ///< of the car's centre from the zone's, in world space
        float degrees;     ///< the car's turn about y
        bool overlaps;
    };
    const Case cases[] = {
        {"inside, near the end", alongZone * 18.0f, 75.0f, true},
        {"centre past the end, corner in", alongZone * 20.8f, 30.0f, true},
        {"clear of the end", alongZone * 22.5f, 30.0f, false},
        {"centre beside the zone, overlapping it", acrossZone * 1.5f, 30.0f, true},
        {"beside the zone, clear of it", acrossZone * 3.0f, 30.0f, false},
        {"within the zone's reach along world x only", {10, 0, 0}, 30.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const btTransform carFrame = Placed(zoneFrame.getOrigin() + c.offset, {0, 1, 0}, c.degrees);
        for (const bool zoneFirst : {true, false}) {
            const bool overlaps = zoneFirst ? engine::BoxesOverlap(zone, zoneFrame, car, carFrame)
                                            : engine::BoxesOverlap(car, carFrame, zone, zoneFrame);
            EXPECT_EQ(overlaps, c.overlaps) << (zoneFirst ? "zone first" : "car first");
            EXPECT_EQ(engine::BoxOverlapDepth(zone, zoneFrame, car, carFrame) >= 0.0f, c.overlaps);
        }
    }
}

TEST(BoxOverlap, TheQuickAnswerIsTheDepthsSignEverywhere) {
    // The quick test works four axes at a time: any mix-up of its lanes shows as a pair it
    // parts or joins against the depth's word. Boxes of all sizes far from the origin, turned
    // every way or lined up along the road as cars and zones are, near their touching distance.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.05f, 30.0f);
    std::uniform_real_distribution<float> far(-4000.0f, 4000.0f);
    const auto turn = [&](int kind) {
        if (kind == 0)
            return btQuaternion(btVector3(unit(random), unit(random), unit(random)).normalized(),
                                unit(random) * SIMD_PI);
        return btQuaternion(btVector3(0, 1, 0), kind == 1 ? 0.0f : SIMD_PI);
    };
    int overlapping = 0;
    constexpr int kPairs = 100000;
    for (int k = 0; k < kPairs; ++k) {
        const btVector3 halfA(size(random), size(random), size(random));
        const btVector3 halfB(size(random), size(random), size(random));
        const int kind = k % 3;
        const btTransform a(turn(kind), btVector3(far(random), unit(random), far(random)));
        const float reach = (halfA.length() + halfB.length()) * (0.6f + 0.5f * unit(random));
        btVector3 direction(unit(random), 0.3f * unit(random), unit(random));
        if (direction.fuzzyZero()) direction = btVector3(1, 0, 0);
        const btTransform b(turn(kind == 0 ? 0 : 1 + k % 2),
                            a.getOrigin() + direction.normalized() * reach);
        const bool overlaps = engine::BoxOverlapDepth(halfA, a, halfB, b) >= 0.0f;
        overlapping += overlaps ? 1 : 0;
        ASSERT_EQ(engine::BoxesOverlap(halfA, a, halfB, b), overlaps) << "pair " << k;
    }
    // Both answers come up often enough to count.
    EXPECT_GT(overlapping, kPairs / 10);
    EXPECT_LT(overlapping, kPairs * 9 / 10);
}

}  // namespace
}  // namespace physics_test
