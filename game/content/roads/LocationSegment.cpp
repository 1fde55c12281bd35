#include "game/content/roads/LocationSegment.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/art/ModelObject.h"
#include "game/world/RandomActivator.h"
#include "game/world/Randomizator.h"
#include "game/world/TrackObject.h"

namespace game::content {
namespace {

engine::GameObject* AddDecor(const std::string& name, engine::Transform& parent,
                             const Decor& decor) {
    engine::GameObject* model = AddModel(name, parent, decor.mesh);
    if (decor.material)
        model->GetComponent<engine::render::MeshRenderer>()->SetSharedMaterial(decor.material);
    return model;
}

/// The road, the scenery and the varied props under root.
void BuildSegmentArt(engine::Transform& root, const SegmentArt& art, float sceneryZ) {
    BuildRoadStretch(root, art.road);
    for (size_t i = 0; i < art.scenery.size(); ++i)
        AddDecor("Scenery_" + std::to_string(i), root, art.scenery[i])
            ->transform()
            .SetLocalPosition({0.0f, 0.0f, sceneryZ});
    if (!art.tossed.empty()) {
        engine::GameObject* group = AddPivot("TossedProps", root, {0.0f, 0.0f, sceneryZ});
        auto* activator = group->AddComponent<RandomActivator>();
        for (size_t i = 0; i < art.tossed.size(); ++i)
            activator->roadObstacles.push_back(
                AddDecor("Tossed_" + std::to_string(i), group->transform(), art.tossed[i]));
    }
    if (!art.alternatives.empty()) {
        engine::GameObject* group = AddPivot("AlternativeProps", root, {0.0f, 0.0f, sceneryZ});
        auto* randomizator = group->AddComponent<Randomizator>();
        randomizator->allowEmptyChoice = art.alternativesMayBeNone;
        for (size_t i = 0; i < art.alternatives.size(); ++i) {
            engine::GameObject* item = AddDecor("Alternative_" + std::to_string(i),
                                                group->transform(), art.alternatives[i]);
            item->SetActive(false);
            randomizator->items.push_back(item);
        }
    }
    if (art.actors) art.actors(AddPivot("Actors", root, {0.0f, 0.0f, sceneryZ})->transform());
}

}  // namespace

engine::Prefab LocationSegment(std::string name, std::shared_ptr<const SegmentArt> art,
                               const ObstacleDensity& density, std::vector<int> notFollowedBy) {
    return {name, [art = std::move(art), name, density,
                   notFollowedBy = std::move(notFollowedBy)](engine::Transform* parent) {
                const HighwayTuning& highway = art->road.highway;
                const float length = art->road.length;
                engine::GameObject* root = engine::GameObject::Create(name, parent);
                TrackObject& track = AddSegmentTrack(*root, highway, length, notFollowedBy);
                AddObstacleSeeder(*root, track, length, highway.laneCenters, density);
                BuildSegmentArt(root->transform(), *art, 0.0f);
                return root;
            }};
}

engine::Prefab LocationStartRoad(std::string name, std::shared_ptr<const SegmentArt> art) {
    return {name, [art = std::move(art), name](engine::Transform* parent) {
                const HighwayTuning& highway = art->road.highway;
                engine::GameObject* root = engine::GameObject::Create(name, parent);
                AddStartRoadTrack(*root, highway);
                BuildSegmentArt(root->transform(), *art, highway.startRoadBehind);
                return root;
            }};
}

}  // namespace game::content
