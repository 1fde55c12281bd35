#pragma once
// How a location's segments get their obstacles: the shared prop pools (one entry per
// ObstacleKind, in that order), which a location's world generator carries, and the seeder a
// segment carries, walking a guide strip down the middle of its road.
//
// Fair by construction: every kind keeps kObstacleSpacing from anything the same seeder has
// placed, further than the outer lanes are apart, so one seeder never puts two obstacles side
// by side; the strip stops kObstacleSpacing / 2 short of either end of the segment, so the
// seeders of neighbouring segments keep the same distance. No stretch of road is ever closed
// across more than one lane by obstacles.

#include <array>

namespace engine {
class GameObject;
}

namespace game {
class TrackObject;
class TrackObstacle;
}  // namespace game

namespace game::content {

/// Least distance between two seeded obstacles (units): more than the 22.24 between the
/// outer lanes' centres.
inline constexpr float kObstacleSpacing = 32.0f;

/// How thick a location's obstacles lie.
struct ObstacleDensity {
    float rowSpacing = 40.0f;  ///< between the guide strip's candidate rows (units)
    float chance = 0.2f;       ///< of a placement at a free candidate
    /// Weights of the kinds, in ObstacleKind order.
    std::array<float, 3> weights{1.0f, 1.0f, 1.0f};
};

/// The shared prop pools, tagged "PoolManager", as a child of parent.
engine::GameObject* AddPropPools(engine::GameObject& parent);

/// A seeder on a segment of the given length (its road runs along -z from root), listed in
/// the segment's TrackObstacles. lanes: x of the four traffic lanes.
TrackObstacle& AddObstacleSeeder(engine::GameObject& root, TrackObject& track, float length,
                                 const std::array<float, 4>& lanes, const ObstacleDensity& density);

}  // namespace game::content
