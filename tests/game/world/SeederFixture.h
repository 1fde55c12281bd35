#pragma once
// A seeder on its own: a segment-like root holding one TrackObstacle, configured before the
// seeder is made (as a template would), with props that are bare named objects. The rider
// of RoadTest stands at the origin; props carry no colliders, so only the seeding shows.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/PropPoolManager.h"
#include "game/world/TrackObstacle.h"
#include "tests/game/world/RoadFixture.h"

namespace game::test {

/// A prop template: an object named name.
inline engine::Prefab PropTemplate(const std::string& name) {
    return {name,
            [name](engine::Transform* parent) { return engine::GameObject::Create(name, parent); }};
}

/// A kind of prop name with weight, separation and flattening.
inline Obstacles Kind(const std::string& name, float probability = 1.0f, float sepdist = 0.5f,
                      transenum trans = transenum::None) {
    Obstacles kind;
    kind.obstacle = PropTemplate(name);
    kind.probability = probability;
    kind.sepdist = sepdist;
    kind.trans = trans;
    return kind;
}

class SeederTest : public RoadTest {
  protected:
    using Configure = std::function<void(TrackObstacle&, engine::Transform& root)>;

    /// Builds the root with its seeder as a template would, configured before it is made.
    TrackObstacle& MakeSeeder(const Configure& configure) {
        engine::Prefab segment{"Segment", [&](engine::Transform* parent) {
                                   engine::GameObject* root =
                                       engine::GameObject::Create("Segment", parent);
                                   engine::GameObject* object =
                                       engine::GameObject::Create("Seeder", &root->transform());
                                   auto* seeder = object->AddComponent<TrackObstacle>();
                                   configure(*seeder, root->transform());
                                   return root;
                               }};
        engine::GameObject* root = engine::Instantiate(segment);
        return *root->GetComponentInChildren<TrackObstacle>();
    }

    /// Marker points at these positions of root, for a seeder that walks points.
    static void AddPoints(TrackObstacle& seeder, engine::Transform& root,
                          const std::vector<glm::vec3>& positions) {
        seeder.useCustomPoints = true;
        for (const glm::vec3& position : positions) {
            engine::GameObject* point = engine::GameObject::Create("Point", &root);
            point->transform().SetLocalPosition(position);
            seeder.points.push_back(&point->transform());
        }
    }

    /// A guide strip under root: rows quads along -z from the root, rowLength each.
    static void AddGuideStrip(TrackObstacle& seeder, engine::Transform& root, int rows,
                              float rowLength) {
        engine::GameObject* guide = engine::GameObject::Create("Guide", &root);
        guide->transform().SetLocalPosition({0, 0, -rowLength * static_cast<float>(rows)});
        auto* renderer = guide->AddComponent<engine::render::MeshRenderer>();
        renderer->mesh = engine::render::MeshBuilder::PlaneStrip(
            8.0f, rowLength * static_cast<float>(rows), rows);
        renderer->SetEnabled(false);
        seeder.gam = guide;
    }

    /// The shared prop pools, tagged "PoolManager", with amount clones of each named kind.
    PropPoolManager& MakeSharedPools(const std::vector<std::string>& kinds, float amount) {
        engine::GameObject* object = engine::GameObject::Create("PropPools");
        object->tag = "PoolManager";
        auto* pools = object->AddComponent<PropPoolManager>();
        for (const std::string& name : kinds) {
            poolObstacle entry;
            entry.obstacle = PropTemplate(name);
            entry.pooledAmount = amount;
            pools->pObstacle.push_back(entry);
        }
        engine.RunFrame(kFrame);
        return *pools;
    }

    /// The objects the seeder has placed that are on the road, in child order.
    static std::vector<engine::GameObject*> Placed(const TrackObstacle& seeder) {
        std::vector<engine::GameObject*> placed;
        for (engine::Transform* child : seeder.transform().children()) {
            engine::GameObject& object = child->gameObject();
            if (&object != seeder.temp && object.activeInHierarchy()) placed.push_back(&object);
        }
        return placed;
    }
};

}  // namespace game::test
