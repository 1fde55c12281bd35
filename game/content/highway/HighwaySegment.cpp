#include "game/content/highway/HighwaySegment.h"

#include <memory>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/content/highway/HighwayRoad.h"
#include "game/content/highway/HighwayScenery.h"
#include "game/content/obstacles/ObstacleSeeding.h"
#include "game/world/TrackObject.h"

namespace game::content {
namespace {

std::vector<VergeBand> VergeOf(HighwaySegmentKind kind) {
    if (kind != HighwaySegmentKind::Farmland) return GrassVerge();
    return {{6.0f, palette::Grass},  {30.0f, palette::Field}, {40.0f, palette::GrassDark},
            {60.0f, palette::Field}, {50.0f, palette::Grass}, {270.0f, palette::GrassDark}};
}

std::shared_ptr<engine::render::Mesh> Scenery(HighwaySegmentKind kind,
                                              const HighwayTuning& highway) {
    const float length = highway.segmentLength;
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    // Each kind has its own fixed layout; the ride's random numbers stay untouched.
    std::mt19937 random(17u + static_cast<unsigned>(kind) * 101u);
    MeshParts parts;
    scenery::AddMarkerPosts(parts, length, highway);
    switch (kind) {
        case HighwaySegmentKind::Woods:
            scenery::AddWoods(parts, random, length, 48, 0.8f, highway);
            scenery::AddHills(parts, random, length, 2);
            break;
        case HighwaySegmentKind::Signs:
            scenery::AddWoods(parts, random, length, 20, 0.5f, highway);
            scenery::AddSignGantry(parts, -length * 0.5f, highway);
            scenery::AddSpeedSign(parts, {faces[0] - 2.6f, 0.0f, -length * 0.2f});
            scenery::AddSpeedSign(parts, {faces[1] + 2.6f, 0.0f, -length * 0.8f});
            for (float z = -20.0f; z > -length; z -= 80.0f)
                scenery::AddLampPost(parts, {faces[0] - 0.9f, 0.0f, z}, 1.0f);
            scenery::AddHills(parts, random, length, 2);
            break;
        case HighwaySegmentKind::Overpass:
            scenery::AddOverpass(parts, -length * 0.5f, highway);
            scenery::AddWoods(parts, random, length, 12, 0.3f, highway);
            scenery::AddHills(parts, random, length, 3);
            break;
        case HighwaySegmentKind::Farmland:
            scenery::AddHouse(parts, {faces[0] - 55.0f, 0.0f, -length * 0.3f}, 20.0f);
            scenery::AddHouse(parts, {faces[1] + 85.0f, 0.0f, -length * 0.75f}, -30.0f);
            scenery::AddBillboard(parts, {faces[1] + 12.0f, 0.0f, -length * 0.4f},
                                  palette::SignBlue);
            scenery::AddWoods(parts, random, length, 10, 0.2f, highway);
            scenery::AddHills(parts, random, length, 3);
            break;
    }
    return parts.Merge("Scenery");
}

}  // namespace

std::string_view HighwaySegmentName(HighwaySegmentKind kind) {
    switch (kind) {
        case HighwaySegmentKind::Woods:
            return "HighwaySegment_Woods";
        case HighwaySegmentKind::Signs:
            return "HighwaySegment_Signs";
        case HighwaySegmentKind::Overpass:
            return "HighwaySegment_Overpass";
        case HighwaySegmentKind::Farmland:
            return "HighwaySegment_Farmland";
    }
    return "HighwaySegment";
}

engine::Prefab HighwaySegment(HighwaySegmentKind kind, const HighwayTuning& highway,
                              std::vector<int> notFollowedBy) {
    auto art = std::make_shared<const HighwayArt>(
        HighwayArt{RoadStretchArt(0.0f, highway.segmentLength, highway, VergeOf(kind)),
                   Scenery(kind, highway)});
    std::string name(HighwaySegmentName(kind));
    return {name, [art, name, notFollowedBy](engine::Transform* parent) {
                const HighwayTuning& highway = art->road.highway;
                const float length = highway.segmentLength;
                engine::GameObject* root = engine::GameObject::Create(name, parent);
                engine::Transform& t = root->transform();
                TrackObject& track = AddSegmentTrack(*root, highway, length, notFollowedBy);
                AddObstacleSeeder(*root, track, length, highway.laneCenters, ObstacleDensity{});
                BuildRoadStretch(t, art->road);
                AddModel("Scenery", t, art->scenery);
                return root;
            }};
}

}  // namespace game::content
