#pragma once
// The desert's roadside as placed shapes, merged by each segment into one mesh: dunes, mesas
// on the horizon, rock arches over the road, boulders, saguaro cacti, palms, an oasis pool and
// the walls of a canyon. Positions are in the segment's space (the road runs along -z from its
// root; the rider's right is -x).

#include <random>

#include "game/content/art/MeshParts.h"
#include "game/content/art/Tuning.h"

namespace game::content::desert {

namespace colour {
inline constexpr glm::vec4 Sand{0.90f, 0.77f, 0.55f, 1.0f};
inline constexpr glm::vec4 SandLight{0.95f, 0.85f, 0.64f, 1.0f};
inline constexpr glm::vec4 SandDark{0.82f, 0.66f, 0.45f, 1.0f};
inline constexpr glm::vec4 Rock{0.72f, 0.42f, 0.28f, 1.0f};
inline constexpr glm::vec4 RockDark{0.58f, 0.32f, 0.22f, 1.0f};
inline constexpr glm::vec4 RockPale{0.82f, 0.58f, 0.40f, 1.0f};
inline constexpr glm::vec4 Cactus{0.33f, 0.52f, 0.28f, 1.0f};
inline constexpr glm::vec4 PalmTrunk{0.55f, 0.40f, 0.25f, 1.0f};
inline constexpr glm::vec4 PalmLeaf{0.30f, 0.58f, 0.26f, 1.0f};
inline constexpr glm::vec4 Water{0.20f, 0.55f, 0.70f, 1.0f};
inline constexpr glm::vec4 OasisGrass{0.45f, 0.65f, 0.30f, 1.0f};
}  // namespace colour

/// A soft sand dune of the given radius and height standing on base.
void AddDune(MeshParts& parts, glm::vec3 base, float radius, float height);
/// A flat-topped mesa, stepped at its foot.
void AddMesa(MeshParts& parts, glm::vec3 base, float radius, float height);
/// A boulder of about size across.
void AddRock(MeshParts& parts, glm::vec3 base, float size, float yawDegrees);
/// A saguaro; scale 1 is about 6 units tall.
void AddCactus(MeshParts& parts, glm::vec3 base, float scale, float yawDegrees);
/// A palm leaning by leanDegrees towards yawDegrees; scale 1 is about 9 units tall.
void AddPalm(MeshParts& parts, glm::vec3 base, float scale, float yawDegrees, float leanDegrees);
/// A natural rock arch over the whole road, centred on z.
void AddRockArch(MeshParts& parts, float z, const HighwayTuning& highway);
/// An oasis pool ringed with grass and palms beside the road, centred on base.
void AddOasis(MeshParts& parts, std::mt19937& random, glm::vec3 base, float radius);
/// Tall stepped rock walls close to both sides of the road over the whole length.
void AddCanyonWalls(MeshParts& parts, std::mt19937& random, float length,
                    const HighwayTuning& highway);

/// Dunes, boulders and sparse cacti and palms on both sides over length.
void AddDesertRoadside(MeshParts& parts, std::mt19937& random, float length, int cactiPerSide,
                       const HighwayTuning& highway);
/// Mesas far out on both sides.
void AddMesas(MeshParts& parts, std::mt19937& random, float length, int countPerSide);

}  // namespace game::content::desert
