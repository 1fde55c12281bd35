#include "game/content/scenery/DesertActors.h"

#include <array>

#include "engine/core/Transform.h"
#include "game/content/scenery/Animals.h"
#include "game/content/scenery/RoadHazards.h"
#include "game/content/scenery/RoadsideFigures.h"
#include "game/content/scenery/RoadsideMovers.h"
#include "game/content/scenery/RoadsidePlaces.h"
#include "game/content/scenery/RoadsideProps.h"

namespace game::content {
namespace {

constexpr glm::vec4 kStallSign{0.86f, 0.30f, 0.18f, 1.0f};
constexpr glm::vec4 kMountainRock{0.60f, 0.46f, 0.40f, 1.0f};
constexpr glm::vec4 kMountainSnow{0.96f, 0.94f, 0.92f, 1.0f};

/// Facing along the road either way: 180 walks with the rider, 0 against it.
float AlongRoad(int i) {
    return i % 2 == 0 ? 0.0f : 180.0f;
}

}  // namespace

void AddDesertVergeLife(engine::Transform& art, const HighwayTuning& highway, float length,
                        int variant) {
    for (int i = 0; i < 3; ++i) {
        const int side = (i + variant) % 2;
        const float z = -length * (0.18f + 0.3f * static_cast<float>(i));
        AddDesertPedestrian(art, {BeyondBorder(highway, side, 2.5f), 0.0f, z},
                            AlongRoad(i + variant), i + variant);
    }
    AddCamel(art, {BeyondBorder(highway, 1, 12.0f), 0.0f, -length * 0.62f}, 0.0f);
    AddCamel(art, {BeyondBorder(highway, 1, 16.0f), 0.0f, -length * 0.66f}, 180.0f);
    AddSwayingSign(art, {BeyondBorder(highway, variant % 2, 1.5f), 0.0f, -length * 0.4f},
                   kStallSign);
    AddRoadsideMover(art, MoverKind::Cart,
                     {BeyondBorder(highway, 0, 12.0f), 0.0f, -length * 0.85f});
}

void AddWarriorStand(engine::Transform& art, const HighwayTuning& highway, float length) {
    AddWarrior(art, {BeyondBorder(highway, 0, 3.0f), 0.0f, -length * 0.5f}, -90.0f);
    AddDesertPedestrian(art, {BeyondBorder(highway, 0, 9.0f), 0.0f, -length * 0.46f}, 0.0f, 2);
    AddCamel(art, {BeyondBorder(highway, 0, 14.0f), 0.0f, -length * 0.54f}, 90.0f);
}

void AddOasisLife(engine::Transform& art, const HighwayTuning& highway, float length) {
    // The two lanes on the oasis's side are under water; the other two stay dry.
    const auto& lanes = highway.laneCenters;
    const float laneHalf = (lanes[3] - lanes[2]) * 0.5f;
    AddWaterCrossing(art, lanes[2] - laneHalf + 0.4f, highway.BarrierFaceXs()[1] + 6.0f,
                     -length * 0.5f, 14.0f);
    for (int i = 0; i < 3; ++i)
        AddSwayingPalm(
            art, {BeyondBorder(highway, 1, 6.0f + 3.0f * i), 0.0f, -length * (0.38f + 0.1f * i)},
            0.9f + 0.1f * i);
    AddCamel(art, {BeyondBorder(highway, 1, 22.0f), 0.0f, -length * 0.45f}, 90.0f);
    AddCamel(art, {BeyondBorder(highway, 1, 25.0f), 0.0f, -length * 0.56f}, 90.0f);
    AddDesertPedestrian(art, {BeyondBorder(highway, 1, 3.0f), 0.0f, -length * 0.6f}, 180.0f, 1);
    AddDesertPedestrian(art, {BeyondBorder(highway, 0, 2.5f), 0.0f, -length * 0.42f}, 0.0f, 3);
}

void AddDesertYard(engine::Transform& art, const HighwayTuning& highway, float length) {
    AddDoorShed(art, {BeyondBorder(highway, 1, 10.0f), 0.0f, -length * 0.3f});
    AddRoadsideMover(art, MoverKind::Tractor,
                     {BeyondBorder(highway, 1, 12.0f), 0.0f, -length * 0.36f});
    AddDesertPedestrian(art, {BeyondBorder(highway, 1, 3.0f), 0.0f, -length * 0.25f}, 180.0f, 0);
}

void AddCanyonLogs(engine::Transform& art, const HighwayTuning& highway, float length) {
    const auto& lanes = highway.laneCenters;
    // Each in a lane of its own, far enough apart to weave between.
    AddWoodLog(art, {lanes[0], 0.0f, -length * 0.35f});
    AddWoodLog(art, {lanes[2], 0.0f, -length * 0.7f});
}

void AddDesertStartLife(engine::Transform& art, const HighwayTuning& highway) {
    AddLion(art, {BeyondBorder(highway, 1, 7.0f), 0.0f, -highway.startRoadBehind - 150.0f}, 30.0f);
    AddDesertPedestrian(
        art, {BeyondBorder(highway, 0, 2.5f), 0.0f, -highway.startRoadBehind - 30.0f}, 180.0f, 1);
    AddCamel(art, {BeyondBorder(highway, 0, 12.0f), 0.0f, -highway.startRoadBehind - 90.0f}, 0.0f);
}

void AddDesertHorizon(engine::Transform& generator) {
    AddDistantMountains(generator, 470.0f, kMountainRock, kMountainSnow);
}

}  // namespace game::content
