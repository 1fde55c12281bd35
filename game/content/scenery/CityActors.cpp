#include "game/content/scenery/CityActors.h"

#include "engine/core/Transform.h"
#include "game/content/scenery/RoadHazards.h"
#include "game/content/scenery/RoadsideFigures.h"
#include "game/content/scenery/RoadsideMovers.h"
#include "game/content/scenery/RoadsidePlaces.h"
#include "game/content/scenery/RoadsideProps.h"

namespace game::content {
namespace {

constexpr glm::vec4 kShaftWarm{1.0f, 0.86f, 0.60f, 0.5f};
constexpr glm::vec4 kNeonSign{0.95f, 0.25f, 0.60f, 1.0f};
/// The pavement beyond the kerb, from the border wall's face.
constexpr float kPavement = 3.0f;

float Pavement(const HighwayTuning& highway, int side, float out = kPavement) {
    return BeyondBorder(highway, side, out);
}

}  // namespace

void AddCityPavementLife(engine::Transform& art, const HighwayTuning& highway, float length,
                         int variant) {
    for (int i = 0; i < 4; ++i) {
        const int side = (i + variant) % 2;
        const float z = -length * (0.12f + 0.22f * static_cast<float>(i));
        AddCityPedestrian(art, {Pavement(highway, side), 0.0f, z}, i % 2 == 0 ? 0.0f : 180.0f,
                          i + variant);
    }
    for (int i = 0; i < 3; ++i)
        AddLightShaft(art, {Pavement(highway, i % 2, 1.0f), 0.0f, -length * (0.2f + 0.3f * i)},
                      7.0f, kShaftWarm);
    AddSwayingSign(art, {Pavement(highway, variant % 2, 1.2f), 0.0f, -length * 0.55f}, kNeonSign);
}

void AddWarehouseYard(engine::Transform& art, const HighwayTuning& highway, float length) {
    AddDoorShed(art, {Pavement(highway, 0, 10.0f), 0.0f, -length * 0.45f});
    AddRoadsideMover(art, MoverKind::Forklift,
                     {Pavement(highway, 0, 12.0f), 0.0f, -length * 0.52f});
}

void AddFlyoverLife(engine::Transform& art, const HighwayTuning& highway, float z) {
    AddOverpassEcho(art, z, 30.0f);
    AddCityPedestrian(art, {Pavement(highway, 1), 0.0f, z + 4.0f}, 180.0f, 2);
    AddCityPedestrian(art, {Pavement(highway, 0), 0.0f, z - 3.0f}, 0.0f, 3);
}

}  // namespace game::content
