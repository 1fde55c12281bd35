#include "game/world/WorldManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/world/TrackObject.h"
#include "game/world/TrackObstacle.h"

namespace game {

void WorldManager::Start() {
    player = &engine::FindRequired(*this, object_name::Player);
    for (World& world : Worlds) world.cacheProbability = world.probability;
    windowedWorlds_ = CheckAppearanceWindows();
    currentWorld = prevworld = startWorld;
    const World& first = Worlds.at(static_cast<size_t>(startWorld));
    Tracklength = engine::Random::Range(first.minTracklength, first.maxTracklength);
    for (World& world : Worlds) {
        for (Tracks& tracks : world.tracks) {
            for (int i = 0; i < PoolAmount; ++i) tracks.pools.push_back(MakeIdleClone(tracks));
        }
    }
    isItTimeTrialMode = keys::CurGamenMode.Get() == mode::TimeTrialMode;
    // A shift carries the rider, the cars and the segments on the road: room for all of them,
    // so that a shift allocates nothing however busy the road.
    std::size_t segments = 0;
    for (const World& world : Worlds) {
        for (const Tracks& tracks : world.tracks) segments += tracks.pools.size();
    }
    const std::size_t carriedAtMost = 1 + kCarsAtMost + segments;
    carried_.reserve(carriedAtMost);
    cars_.reserve(kCarsAtMost);
    transform().ReserveChildren(transform().children().size() + carriedAtMost);
}

void WorldManager::Update() {
    if (scoreDistance) UpdateAppearanceWindows(scoreDistance());
    transform().SetPosition({0.0f, 0.0f, player->transform().position().z});
    if (isItTimeTrialMode) return;
    if (std::abs(transform().position().z) > kShiftDistance) ShiftSceneToOrigin();
}

void WorldManager::receiveSignal(const glm::vec3& position, const glm::quat& rotation,
                                 const std::vector<int>& exceptions) {
    if (Trackcount >= Tracklength) {
        SeedWorld(position, rotation, exceptions);
        return;
    }
    receiveSignal2(position, rotation, exceptions);
}

TrackObject* WorldManager::receiveSignal2(const glm::vec3& position, const glm::quat& rotation,
                                          const std::vector<int>& exceptions) {
    const std::vector<float>& weights = TrackWeights(exceptions);
    const int track = Probability(weights, static_cast<int>(weights.size()));
    if (track < 0) return nullptr;
    engine::GameObject* segment = CheckPool(currentWorld, track);
    Place(*segment, position, rotation);
    ++Trackcount;
    return segment->GetComponent<TrackObject>();
}

void WorldManager::SeedWorld(const glm::vec3& position, const glm::quat& rotation,
                             const std::vector<int>& exceptions) {
    weights_.clear();
    for (const World& world : Worlds) weights_.push_back(world.probability);
    currentWorld = Probability(weights_, static_cast<int>(weights_.size()));
    const World& world = Worlds[static_cast<size_t>(currentWorld)];
    Tracklength = engine::Random::Range(world.minTracklength, world.maxTracklength);
    Trackcount = 0;
    // A new world begins with its entry segment; the same world again goes on by weight.
    const std::vector<float>& weights = TrackWeights(exceptions);
    const int track = currentWorld != prevworld && !weights.empty()
                          ? 0
                          : Probability(weights, static_cast<int>(weights.size()));
    prevworld = currentWorld;
    if (track < 0) return;
    Place(*CheckPool(currentWorld, track), position, rotation);
}

engine::GameObject* WorldManager::CheckPool(int world, int track) {
    Tracks& tracks = Worlds[static_cast<size_t>(world)].tracks[static_cast<size_t>(track)];
    for (engine::GameObject* clone : tracks.pools) {
        if (!clone->activeInHierarchy()) return clone;
    }
    tracks.pools.push_back(MakeIdleClone(tracks));
    return tracks.pools.back();
}

int WorldManager::Probability(const std::vector<float>& weights, int size) {
    return PickByWeight(weights, size, engine::Random::Value());
}

int WorldManager::PickByWeight(const std::vector<float>& weights, int size, float draw) {
    size = std::min(size, static_cast<int>(weights.size()));
    if (size <= 0) {
        engine::Log::Error("Probability: there are no weights to choose from");
        return -1;
    }
    float total = 0.0f;
    for (int i = 0; i < size; ++i) total += weights[static_cast<size_t>(i)];
    const float value = draw * total;
    float runningSum = 0.0f;
    for (int i = 0; i < size; ++i) {
        runningSum += weights[static_cast<size_t>(i)];
        if (runningSum > value) return i;
    }
    // The draw reached the total: the last weighted entry, so that a weight of 0 is never
    // chosen unless all are.
    for (int i = size - 1; i >= 0; --i) {
        if (weights[static_cast<size_t>(i)] > 0.0f) return i;
    }
    return size - 1;
}

int WorldManager::ActiveObstacleCount() const {
    int count = 0;
    for (const World& world : Worlds) {
        for (const Tracks& tracks : world.tracks) {
            for (const engine::GameObject* clone : tracks.pools) {
                if (!clone->activeInHierarchy()) continue;
                if (const auto* segment = clone->GetComponent<TrackObject>()) {
                    for (const TrackObstacle* seeder : segment->TrackObstacles)
                        count += seeder->ActivePlacedCount();
                }
            }
        }
    }
    return count;
}

float WorldManager::RoadAhead() const {
    // The trace may ask in the frame the scene loads, before Start has found the rider.
    if (!player) return 0.0f;
    const engine::Transform& rider = player->transform();
    float reach = 0.0f;
    for (const World& world : Worlds) {
        for (const Tracks& tracks : world.tracks) {
            for (const engine::GameObject* clone : tracks.pools) {
                const auto* segment = clone->GetComponent<TrackObject>();
                if (!clone->activeInHierarchy() || !segment || !segment->NextTrackRefPoint)
                    continue;
                const glm::vec3 end = segment->NextTrackRefPoint->transform().position();
                reach = std::max(reach, glm::dot(end - rider.position(), rider.forward()));
            }
        }
    }
    return reach;
}

int WorldManager::ActiveSegmentCount() const {
    int count = 0;
    for (const World& world : Worlds) {
        for (const Tracks& tracks : world.tracks)
            count += static_cast<int>(std::count_if(
                tracks.pools.begin(), tracks.pools.end(),
                [](const engine::GameObject* clone) { return clone->activeInHierarchy(); }));
    }
    return count;
}

size_t WorldManager::CheckAppearanceWindows() const {
    for (size_t i = 0; i < Worlds.size(); ++i) {
        const World& world = Worlds[i];
        if (world.minAppearLimit > 0.0f && world.maxAppearLimit != -1.0f &&
            world.minAppearLimit > world.maxAppearLimit) {
            engine::Log::Error(
                "Appears after distance has greater value than Doesn't appear after distance "
                "which is not allowed.");
            return i;
        }
    }
    return Worlds.size();
}

void WorldManager::UpdateAppearanceWindows(float distance) {
    for (size_t i = 0; i < windowedWorlds_; ++i) {
        World& world = Worlds[i];
        const bool hasMin = world.minAppearLimit > 0.0f;
        const bool hasMax = world.maxAppearLimit != -1.0f;
        if (hasMin)
            world.probability = distance < world.minAppearLimit ? 0.0f : world.cacheProbability;
        if (hasMax && distance > world.minAppearLimit)
            world.probability = distance > world.maxAppearLimit ? 0.0f : world.cacheProbability;
    }
}

void WorldManager::ShiftSceneToOrigin() {
    // Everything carried is hung under the generator, which then moves to the origin and so
    // moves them all by the same vector; afterwards each goes back to its own parent. Hanging
    // a car that sits on a segment under the generator before its segment keeps it from
    // being moved twice.
    carried_.clear();
    auto carry = [&](engine::GameObject& object) {
        carried_.push_back({&object.transform(), object.transform().parent()});
        object.transform().SetParent(&transform());
    };
    carry(*player);
    engine::GameObject::FindGameObjectsWithTag(tag::Car, cars_);
    for (engine::GameObject* car : cars_) carry(*car);
    for (World& world : Worlds) {
        for (Tracks& tracks : world.tracks) {
            for (engine::GameObject* segment : tracks.pools) {
                if (segment->activeInHierarchy()) carry(*segment);
            }
        }
    }
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    for (const Carried& c : carried_) c.transform->SetParent(c.parent);
}

const std::vector<float>& WorldManager::TrackWeights(const std::vector<int>& exceptions) {
    weights_.clear();
    for (const Tracks& tracks : Worlds[static_cast<size_t>(currentWorld)].tracks)
        weights_.push_back(tracks.probability);
    for (int index : exceptions) {
        if (index >= 0 && index < static_cast<int>(weights_.size()))
            weights_[static_cast<size_t>(index)] = 0.0f;
    }
    return weights_;
}

void WorldManager::Place(engine::GameObject& segment, const glm::vec3& position,
                         const glm::quat& rotation) {
    segment.transform().SetPositionAndRotation(position, rotation);
    segment.SetActive(true);
    if (const auto* track = segment.GetComponent<TrackObject>()) {
        for (TrackObstacle* seeder : track->TrackObstacles) seeder->seedobstacle();
    }
}

engine::GameObject* WorldManager::MakeIdleClone(const Tracks& tracks) {
    engine::GameObject* clone =
        engine::Instantiate(tracks.track, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    clone->SetActive(false);
    return clone;
}

}  // namespace game
