#pragma once
// The city's roadside as placed shapes, gathered into the meshes a segment draws: the blocks
// themselves (vertex colours), their lit windows in three groups that light up by chance each
// time the segment is placed, the street lamps' glowing heads, the light pools and neon glow
// on the wet road (drawn see-through), and the neon signs in three colour sets. Positions are
// in the segment's space (the road runs along -z from its root; the rider's right is -x).

#include <array>
#include <random>

#include "game/content/art/MeshParts.h"
#include "game/content/art/Tuning.h"

namespace game::content::city {

namespace colour {
inline constexpr glm::vec4 Pavement{0.46f, 0.45f, 0.45f, 1.0f};
inline constexpr glm::vec4 Kerb{0.62f, 0.61f, 0.60f, 1.0f};
inline constexpr glm::vec4 Ground{0.24f, 0.24f, 0.27f, 1.0f};
inline constexpr glm::vec4 DarkWindow{0.16f, 0.19f, 0.26f, 1.0f};
inline constexpr glm::vec4 LitWindow{1.0f, 0.86f, 0.55f, 1.0f};
inline constexpr glm::vec4 LampHead{1.0f, 0.92f, 0.70f, 1.0f};
inline constexpr glm::vec4 Pole{0.30f, 0.31f, 0.34f, 1.0f};
inline constexpr glm::vec4 Tree{0.20f, 0.40f, 0.25f, 1.0f};
}  // namespace colour

/// The meshes' parts of one segment's roadside, before merging.
struct CityParts {
    MeshParts blocks;
    std::array<MeshParts, 3> litWindows;  ///< groups that light up by chance
    MeshParts lampHeads;
    MeshParts glowOnRoad;           ///< light pools and neon reflections, see-through
    std::array<MeshParts, 3> neon;  ///< pink, cyan, green sets
};

/// Blocks on both sides over length: heights between minHeight and maxHeight, with windows
/// on the faces the rider sees and neon signs on some fronts.
void AddBlocks(CityParts& parts, std::mt19937& random, float length, float minHeight,
               float maxHeight, float setBack, const HighwayTuning& highway);
/// Street lamps on both sides every spacing units, their light pooling on the road.
void AddStreetLamps(CityParts& parts, float length, float spacing, const HighwayTuning& highway);
/// A concrete flyover across the road at z, with piers beyond the kerbs.
void AddFlyover(CityParts& parts, float z, const HighwayTuning& highway);
/// Trees and a low fence either side: a park between the blocks.
void AddPark(CityParts& parts, std::mt19937& random, float length, const HighwayTuning& highway);

}  // namespace game::content::city
