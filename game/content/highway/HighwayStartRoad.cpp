#include "game/content/highway/HighwayStartRoad.h"

#include <memory>
#include <random>

#include "engine/core/GameObject.h"
#include "game/content/art/ModelObject.h"
#include "game/content/highway/HighwayRoad.h"
#include "game/content/highway/HighwayScenery.h"

namespace game::content {
namespace {

/// Laid out over the whole stretch, z from -length to 0; the model is moved back (+z) by
/// startRoadBehind, so that the woods begin behind the rider's starting point.
std::shared_ptr<engine::render::Mesh> StartScenery(const HighwayTuning& highway) {
    std::mt19937 random(5u);
    const float length = highway.startRoadLength + highway.startRoadBehind;
    MeshParts parts;
    scenery::AddWoods(parts, random, length, 40, 0.7f, highway);
    scenery::AddMarkerPosts(parts, length, highway);
    scenery::AddHills(parts, random, length, 2);
    return parts.Merge("Scenery");
}

}  // namespace

engine::Prefab HighwayStartRoad(const HighwayTuning& highway) {
    auto art = std::make_shared<const HighwayArt>(
        HighwayArt{RoadStretchArt(highway.startRoadBehind,
                                  highway.startRoadLength + highway.startRoadBehind, highway),
                   StartScenery(highway)});
    return {kHighwayStartRoadName, [art](engine::Transform* parent) {
                const HighwayTuning& highway = art->road.highway;
                engine::GameObject* root =
                    engine::GameObject::Create(kHighwayStartRoadName, parent);
                engine::Transform& t = root->transform();
                AddStartRoadTrack(*root, highway);

                BuildRoadStretch(t, art->road);
                AddModel("Scenery", t, art->scenery, {0.0f, 0.0f, highway.startRoadBehind});
                return root;
            }};
}

}  // namespace game::content
