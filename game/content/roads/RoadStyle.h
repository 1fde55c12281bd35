#pragma once
// A location's own road on the highway's cross-section: the same lanes, border walls (tag
// "Border", layer 9), ground and reference point, so the rider, the traffic and the obstacles
// meet it exactly as on the highway, drawn in the location's colours with its own border and
// verges.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "game/content/highway/HighwayRoad.h"

namespace engine::render {
class Mesh;
}

namespace game::content {

struct RoadStyle {
    glm::vec4 asphalt{0.34f, 0.35f, 0.38f, 1.0f};
    glm::vec4 laneLines{0.96f, 0.96f, 0.93f, 1.0f};
    glm::vec4 edgeLines{0.96f, 0.96f, 0.93f, 1.0f};
    std::vector<VergeBand> verge;  ///< from the border outward
    /// The border wall's look, in the wall's space as the highway's crash barrier is: side
    /// -1 the rider's right, +1 the left; the face towards the road at x = -side / 2, the
    /// road's level at y = -0.5, length along z centred on 0.
    std::function<std::shared_ptr<engine::render::Mesh>(float side, float length)> border;
};

/// The stretch from fromZ along -z for length, in the style.
RoadStretchArt StyledStretch(float fromZ, float length, const HighwayTuning& highway,
                             const RoadStyle& style);

}  // namespace game::content
