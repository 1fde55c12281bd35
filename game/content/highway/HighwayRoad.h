#pragma once
// A straight stretch of highway, the part every start road and segment shares: grey asphalt
// with white dashed lane lines and solid edge lines (in the two-way mode a double solid
// yellow line between the directions in place of the middle one), a crash barrier on either
// side as the border wall (tag "Border", layer 9), green verges beyond, and the road's
// reference point (tag "Road", child "TargetDirection") that the rider steers by. The rider rides
// along -z, so a stretch runs from its root's z = fromZ to z = fromZ - length.
//
// The meshes are made once per template (RoadStretchArt) and shared by all its clones.

#include <array>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "game/content/art/Tuning.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class Mesh;
}  // namespace engine::render
namespace game {
class TrackObject;
}  // namespace game

namespace game::content {

/// One band of ground beside the road, from the barrier outward.
struct VergeBand {
    float width;
    glm::vec4 color;
};

/// The plain green verge.
std::vector<VergeBand> GrassVerge();

/// The lane line between lanes 1 and 2: in the two-way mode it divides the directions.
inline constexpr size_t kCentreLineIndex = 1;

/// The shared meshes and the measures of one stretch. The mode is read from the settings as
/// the art is made, with the scene.
struct RoadStretchArt {
    RoadStretchArt(float fromZ, float length, const HighwayTuning& highway,
                   const std::vector<VergeBand>& verge = GrassVerge());

    float fromZ;
    float length;
    HighwayTuning highway;
    bool twoWay;  ///< "TwoWayMode": the middle line is the double solid one
    std::shared_ptr<engine::render::Mesh> asphalt, dashedLine, edgeLine;
    std::shared_ptr<engine::render::Mesh> centreLine;  ///< the middle lane line's mesh
    std::array<std::shared_ptr<engine::render::Mesh>, 2> guardrails, verges;  ///< right, left
};

/// All a template draws: its stretch of road and its roadside, merged into one mesh.
struct HighwayArt {
    RoadStretchArt road;
    std::shared_ptr<engine::render::Mesh> scenery;
};

struct RoadStretch {
    engine::GameObject* road = nullptr;              ///< the reference point, tagged "Road"
    engine::GameObject* asphalt = nullptr;           ///< the road surface
    std::array<engine::GameObject*, 2> borders{};    ///< right (negative x) and left barrier
    std::array<engine::GameObject*, 3> laneLines{};  ///< lines between the lanes, right to left
    std::array<engine::GameObject*, 2> edgeLines{};
};

/// Builds the stretch's objects under root.
RoadStretch BuildRoadStretch(engine::Transform& root, const RoadStretchArt& art);

/// A trigger volume across the whole road, barrier to barrier, centred on z: the enter or
/// exit trigger of a stretch.
engine::GameObject* AddRoadTrigger(const char* name, engine::Transform& root, float z,
                                   const HighwayTuning& highway);

/// Depth of a road trigger along the road.
inline constexpr float kRoadTriggerDepth = 3.0f;

/// The segment part of a stretch of the given length: its TrackObject on root with the enter
/// and exit triggers, the next segment's reference point at the far end, the road world's
/// timings and the segments that may not follow it.
TrackObject& AddSegmentTrack(engine::GameObject& root, const HighwayTuning& highway, float length,
                             const std::vector<int>& notFollowedBy);

/// The start road's part of a stretch from startRoadBehind to startRoadLength ahead: its
/// SendSignal asking for the first segment at the far end, and a TrackObject that asks for
/// nothing itself but goes back like a segment once the rider has left it.
void AddStartRoadTrack(engine::GameObject& root, const HighwayTuning& highway);

}  // namespace game::content
