#pragma once
// Where the life beside the city road stands, for the city's segments to put under their art
// (the road runs along -z from 0 to -length; the rider's right is -x).

#include "game/content/art/Tuning.h"

namespace engine {
class Transform;
}

namespace game::content {

/// People on both pavements in changing clothes, light shafts falling from the lamps, a
/// swaying shop sign; variant varies who stands where.
void AddCityPavementLife(engine::Transform& art, const HighwayTuning& highway, float length,
                         int variant);
/// A warehouse with its sliding door and a forklift that rolls out of the yard.
void AddWarehouseYard(engine::Transform& art, const HighwayTuning& highway, float length);
/// The echo under the flyover crossing at z, with people waiting under it.
void AddFlyoverLife(engine::Transform& art, const HighwayTuning& highway, float z);

}  // namespace game::content
