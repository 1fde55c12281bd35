#pragma once
// Where the life beside the desert road stands, for the desert's segments to put under their
// art (the road runs along -z from 0 to -length; the rider's right is -x). Each places a
// stretch's own mix; the segments pick by what they are.

#include <glm/vec4.hpp>

#include "game/content/art/Tuning.h"

namespace engine {
class Transform;
}

namespace game::content {

/// Robed people on the verges, camels beyond them, a sign swaying at a roadside stall, a
/// cart that rolls out; variant varies who stands where.
void AddDesertVergeLife(engine::Transform& art, const HighwayTuning& highway, float length,
                        int variant);
/// The warrior by the road with people who keep their distance.
void AddWarriorStand(engine::Transform& art, const HighwayTuning& highway, float length);
/// The oasis by the road: the ford over the two lanes on the oasis side, palms swaying,
/// camels drinking, people at the water.
void AddOasisLife(engine::Transform& art, const HighwayTuning& highway, float length);
/// A hangar with its sliding door, a tractor waiting to roll out.
void AddDesertYard(engine::Transform& art, const HighwayTuning& highway, float length);
/// Logs fallen across a lane in the canyon.
void AddCanyonLogs(engine::Transform& art, const HighwayTuning& highway, float length);
/// The lion resting by the start road, and people watching the start.
void AddDesertStartLife(engine::Transform& art, const HighwayTuning& highway);
/// The mountains far around the desert.
void AddDesertHorizon(engine::Transform& generator);

}  // namespace game::content
