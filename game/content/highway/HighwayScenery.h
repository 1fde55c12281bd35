#pragma once
// The roadside of the highway as placed shapes, merged by each segment into one mesh: trees,
// bushes, signs, a sign gantry, an overpass, billboards, farm houses and far hills. Positions
// are in the segment's space (the road runs along -z from its root; the rider's right is -x);
// everything the rider should read faces +z, towards the oncoming rider.

#include <random>

#include "game/content/art/MeshParts.h"
#include "game/content/art/Tuning.h"

namespace game::content::scenery {

/// base: the point on the ground below the trunk; scale 1 is a tree about 9 units tall.
void AddPine(MeshParts& parts, glm::vec3 base, float scale, bool light);
void AddBroadleaf(MeshParts& parts, glm::vec3 base, float scale);
void AddBush(MeshParts& parts, glm::vec3 base, float scale);
/// A round speed-limit sign on its pole.
void AddSpeedSign(MeshParts& parts, glm::vec3 base);
/// A lamp post whose arm reaches over the road (armSide: +1 reaches to +x).
void AddLampPost(MeshParts& parts, glm::vec3 base, float armSide);
/// A gantry over the whole road carrying two direction boards.
void AddSignGantry(MeshParts& parts, float z, const HighwayTuning& highway);
/// A bridge of another road across the highway, centred on z.
void AddOverpass(MeshParts& parts, float z, const HighwayTuning& highway);
void AddBillboard(MeshParts& parts, glm::vec3 base, glm::vec4 accent);
/// A farm house turned by yawDegrees.
void AddHouse(MeshParts& parts, glm::vec3 base, float yawDegrees);
/// A wide low hill far from the road.
void AddHill(MeshParts& parts, glm::vec3 base, float radius, float height);
/// White marker posts along both barriers, every 40 units of the stretch's length.
void AddMarkerPosts(MeshParts& parts, float length, const HighwayTuning& highway);

/// Trees on both sides of the road, denser near it: count per side over length.
void AddWoods(MeshParts& parts, std::mt19937& random, float length, int countPerSide,
              float pineShare, const HighwayTuning& highway);
/// Hills beyond the trees, on both sides.
void AddHills(MeshParts& parts, std::mt19937& random, float length, int countPerSide);

}  // namespace game::content::scenery
