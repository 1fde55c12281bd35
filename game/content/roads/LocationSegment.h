#pragma once
// A location's road segment and start road, built from its art: the styled stretch, the
// scenery that always stands, props tossed for each time the segment is placed
// (RandomActivator) and alternatives of which one, or at times none, is shown (Randomizator),
// so a segment that comes round again looks different; and, on a segment, the obstacle
// seeder of the location's density.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/content/highway/HighwayRoad.h"
#include "game/content/obstacles/ObstacleSeeding.h"

namespace engine {
class Transform;
}
namespace engine::render {
class Material;
class Mesh;
}  // namespace engine::render

namespace game::content {

/// A mesh in the segment's space, drawn with material (none: the vertex colours as they are).
struct Decor {
    std::shared_ptr<engine::render::Mesh> mesh;
    std::shared_ptr<engine::render::Material> material;
};

struct SegmentArt {
    RoadStretchArt road;
    std::vector<Decor> scenery;          ///< always shown
    std::vector<Decor> tossed;           ///< each shown by a coin toss at every placement
    std::vector<Decor> alternatives;     ///< one of them shown at every placement
    bool alternativesMayBeNone = false;  ///< then one is shown only every third placement
    /// Puts the life beside the road (people, animals, hazards) under the segment's art
    /// space, once per clone, when its pool is filled; none: an empty roadside.
    std::function<void(engine::Transform& art)> actors;
};

/// A segment template of length art.road.length. notFollowedBy: template indices of its
/// world that may not come right after it.
engine::Prefab LocationSegment(std::string name, std::shared_ptr<const SegmentArt> art,
                               const ObstacleDensity& density, std::vector<int> notFollowedBy = {});

/// A start road: art.road runs from startRoadBehind (behind the rider's start, for the
/// mirrors) to startRoadLength ahead; the first segment is asked for at its end.
engine::Prefab LocationStartRoad(std::string name, std::shared_ptr<const SegmentArt> art);

}  // namespace game::content
