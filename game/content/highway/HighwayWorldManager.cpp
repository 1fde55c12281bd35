#include "game/content/highway/HighwayWorldManager.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/highway/HighwaySegment.h"
#include "game/content/highway/TunnelSegment.h"
#include "game/content/obstacles/ObstacleSeeding.h"
#include "game/content/obstacles/RoadBends.h"
#include "game/core/GameNames.h"
#include "game/world/WorldManager.h"

namespace game::content {
namespace {

constexpr int kMinRun = 3;
constexpr int kMaxRun = 6;  ///< exclusive

Tracks Track(engine::Prefab segment, float probability) {
    Tracks tracks;
    tracks.track = std::move(segment);
    tracks.probability = probability;
    return tracks;
}

World MakeWorld(std::vector<Tracks> tracks) {
    World world;
    world.tracks = std::move(tracks);
    world.minTracklength = kMinRun;
    world.maxTracklength = kMaxRun;
    return world;
}

}  // namespace

engine::Prefab HighwayWorldManager(const HighwayTuning& highway) {
    // Index 0 of each world is its entry segment. A gantry or an overpass never comes twice
    // in a row.
    const std::vector<World> worlds{
        MakeWorld({Track(HighwaySegment(HighwaySegmentKind::Woods, highway), 1.0f),
                   Track(HighwaySegment(HighwaySegmentKind::Signs, highway, {1}), 0.5f),
                   TunnelTrack(highway, 2, 0.35f)}),
        MakeWorld({Track(HighwaySegment(HighwaySegmentKind::Overpass, highway, {0}), 0.4f),
                   Track(HighwaySegment(HighwaySegmentKind::Farmland, highway), 1.0f)}),
    };
    const int poolAmount = highway.poolAmount;
    return {kHighwayWorldManagerName, [worlds, poolAmount](engine::Transform* parent) {
                engine::GameObject* root =
                    engine::GameObject::Create(kHighwayWorldManagerName, parent);
                root->tag = tag::GameManager;
                auto* generator = root->AddComponent<WorldManager>();
                generator->Worlds = worlds;
                generator->startWorld = 0;
                generator->PoolAmount = poolAmount;
                AddPropPools(*root);
                AddRoadBends(*root, RoadBends{});
                return root;
            }};
}

}  // namespace game::content
