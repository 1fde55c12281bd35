#pragma once
// A highway tunnel through a low wooded hill: the tube over the road (tiled walls, a dark
// ceiling with two rows of lamps, walkways along the walls), a concrete portal at each end
// and the hill over it all. The road runs along -z from the root at z = 0 to z = -length;
// the portals stand at both ends, so a tunnel is exactly one segment long.
//
// The meshes are made once per template and shared by all its clones.

#include <memory>

#include "game/content/art/Tuning.h"
#include "game/content/highway/HighwayRoad.h"

namespace engine::render {
class Material;
class Mesh;
}  // namespace engine::render

namespace game::content {

/// The tube's inner measures, in the segment's space.
struct TunnelMeasures {
    explicit TunnelMeasures(const HighwayTuning& highway);

    float length;       ///< along the road, the segment's length
    float rightWallX;   ///< x of the right wall's inner face (negative x)
    float leftWallX;    ///< x of the left wall's inner face
    float innerHeight;  ///< from the road to the ceiling
};

struct TunnelArt {
    explicit TunnelArt(const HighwayTuning& highway);

    TunnelMeasures measures;
    RoadStretchArt road;
    std::shared_ptr<engine::render::Mesh> tube;   ///< walls, ceiling and walkways
    std::shared_ptr<engine::render::Mesh> lamps;  ///< the lamp strips, drawn glowing
    std::shared_ptr<engine::render::Mesh> hill;   ///< the portals and the hill outside
    std::shared_ptr<engine::render::Material> lampGlow;
};

}  // namespace game::content
