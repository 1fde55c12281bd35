#include "game/content/roads/LocationWorldManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/content/obstacles/LocationRide.h"
#include "game/content/obstacles/ObstacleSeeding.h"
#include "game/core/GameNames.h"
#include "game/world/WorldManager.h"

namespace game::content {

World MakeWorld(std::vector<std::pair<engine::Prefab, float>> tracks, int minRun, int maxRun) {
    World world;
    for (auto& [segment, weight] : tracks) {
        Tracks entry;
        entry.track = std::move(segment);
        entry.probability = weight;
        world.tracks.push_back(std::move(entry));
    }
    world.minTracklength = minRun;
    world.maxTracklength = maxRun;
    return world;
}

engine::Prefab LocationWorldManager(LocationGenerator generator) {
    auto shared = std::make_shared<const LocationGenerator>(std::move(generator));
    return {shared->name, [shared](engine::Transform* parent) {
                const LocationGenerator& g = *shared;
                engine::GameObject* root = engine::GameObject::Create(g.name, parent);
                root->tag = tag::GameManager;
                auto* manager = root->AddComponent<WorldManager>();
                manager->Worlds = g.worlds;
                manager->startWorld = 0;
                manager->PoolAmount = g.poolAmount;
                AddPropPools(*root);
                AddRoadBends(*root, g.bends);
                AddLocationLook(*root).air = g.air;
                if (g.music) PlayLocationTrack(g.music);
                if (g.surroundings) g.surroundings(root->transform());
                return root;
            }};
}

}  // namespace game::content
