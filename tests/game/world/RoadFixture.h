#pragma once
// The smallest road the generator's rules show on: a rider named "Player", the generator
// tagged "GameManager" and straight segment templates built here. A segment runs 100 units
// from its root along −z (the rider's direction): enter trigger just after the start, exit
// trigger just before the end, NextTrackRefPoint at the end, border walls on both sides and
// the road's reference point. A fork segment ends in branches at x = ±10, each with its own
// exit trigger.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include "tests/support/HeadlessGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/world/TrackObject.h"
#include "game/world/WorldManager.h"

namespace game::test {

inline constexpr float kSegmentLength = 100.0f;
inline const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr float kForkBranchX = 10.0f;

inline engine::GameObject* MakeBox(const std::string& name, engine::Transform& parent,
                                   const glm::vec3& localPosition, const glm::vec3& size,
                                   bool isTrigger) {
    engine::GameObject* box = engine::GameObject::Create(name, &parent);
    box->transform().SetLocalPosition(localPosition);
    auto* collider = box->AddComponent<engine::BoxCollider>();
    collider->SetSize(size);
    collider->SetTrigger(isTrigger);
    return box;
}

/// forkBranches 0: a plain segment; 2 or 3: a fork.
inline engine::Prefab SegmentTemplate(const std::string& name, int forkBranches = 0) {
    return {name, [name, forkBranches](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create(name, parent);
                engine::Transform& t = root->transform();
                auto* track = root->AddComponent<TrackObject>();
                track->EnterTrigger = MakeBox("EnterTrigger", t, {0, 1, -1}, {8, 4, 1}, true);
                track->NextTrackRefPoint = engine::GameObject::Create("NextTrackRefPoint", &t);
                track->NextTrackRefPoint->transform().SetLocalPosition({0, 0, -kSegmentLength});
                if (forkBranches == 0) {
                    track->ExitTrigger =
                        MakeBox("ExitTrigger", t, {0, 1, 1 - kSegmentLength}, {8, 4, 1}, true);
                } else {
                    track->UseMultipleRefPoints = true;
                    track->numPoints = forkBranches;
                    for (int i = 0; i < forkBranches; ++i) {
                        const float x = kForkBranchX * static_cast<float>(2 * i - 1);
                        track->nextTrackPoints[i] =
                            engine::GameObject::Create("NextTrackPoint" + std::to_string(i), &t);
                        track->nextTrackPoints[i]->transform().SetLocalPosition(
                            {x, 0, -kSegmentLength});
                        track->ExitTriggers[i] =
                            MakeBox("ExitTrigger" + std::to_string(i), t,
                                    {x, 1, 1 - kSegmentLength}, {8, 4, 1}, true);
                    }
                }
                for (float side : {-12.0f, 12.0f}) {
                    engine::GameObject* wall = MakeBox("Border", t, {side, 1, -kSegmentLength / 2},
                                                       {1, 2, kSegmentLength}, false);
                    wall->tag = "Border";
                    wall->layer = 9;
                }
                engine::GameObject* road = engine::GameObject::Create("RoadRef", &t);
                road->tag = "Road";
                engine::GameObject::Create("TargetDirection", &road->transform())
                    ->transform()
                    .SetLocalPosition({0, 0, -1});
                return root;
            }};
}

/// One world: template weights, run length range, world weight, appearance window.
struct WorldShape {
    std::vector<std::pair<std::string, float>> templates;
    int minTracklength = 0;
    int maxTracklength = 0;
    float probability = 1.0f;
    float minAppearLimit = 0.0f;
    float maxAppearLimit = -1.0f;
};

class RoadTest : public ::testing::Test, protected testsupport::HeadlessGame {
  protected:
    RoadTest() : HeadlessGame({.input = false, .audio = false}) {
        rider = engine::GameObject::Create("Player");
        rider->tag = "Player";
        auto* body = rider->AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        rider->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        // Only the rider's fields are read here; its own ride logic stays switched off.
        controls = rider->AddComponent<PlayerControls>();
        controls->SetEnabled(false);
    }

    /// The generator with the given worlds, started (pools made) by one frame.
    WorldManager& StartGenerator(const std::vector<WorldShape>& worlds, int poolAmount = 1) {
        engine::GameObject* object = engine::GameObject::Create("Generator");
        object->tag = "GameManager";
        generator = object->AddComponent<WorldManager>();
        generator->PoolAmount = poolAmount;
        for (const WorldShape& shape : worlds) {
            World world;
            for (const auto& [name, weight] : shape.templates) {
                Tracks tracks;
                tracks.track = SegmentTemplate(name, name.starts_with("Fork") ? 2 : 0);
                tracks.probability = weight;
                world.tracks.push_back(std::move(tracks));
            }
            world.minTracklength = shape.minTracklength;
            world.maxTracklength = shape.maxTracklength;
            world.probability = shape.probability;
            world.minAppearLimit = shape.minAppearLimit;
            world.maxAppearLimit = shape.maxAppearLimit;
            generator->Worlds.push_back(std::move(world));
        }
        engine.RunFrame(kFrame);
        return *generator;
    }

    /// Pooled segments now on the road.
    std::vector<engine::GameObject*> ActiveSegments() const {
        std::vector<engine::GameObject*> active;
        for (const World& world : generator->Worlds)
            for (const Tracks& tracks : world.tracks)
                for (engine::GameObject* clone : tracks.pools)
                    if (clone->activeInHierarchy()) active.push_back(clone);
        return active;
    }

    void MoveRider(const glm::vec3& position) { rider->transform().SetPosition(position); }

    /// Two frames: at least one physics step, so that trigger contacts are seen.
    void Step() { engine.RunFrames(2); }

    /// Runs frames for about the given seconds of game clock.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    static constexpr float kFrame = 1.0f / 60.0f;

    engine::GameObject* rider = nullptr;
    PlayerControls* controls = nullptr;
    WorldManager* generator = nullptr;
};

}  // namespace game::test
