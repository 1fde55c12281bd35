#pragma once
// A location's world generator template (tag "GameManager"): its worlds of segments, the
// shared prop pools its seeders draw from, the bends its road is drawn with, and its look and
// music, which it sets up when the scene set-up clones it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/content/obstacles/RoadBends.h"
#include "game/world/LocationLook.h"
#include "game/world/World.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game::content {

struct LocationGenerator {
    std::string name;           ///< the template's name, "WorldManagerDesert"
    std::vector<World> worlds;  ///< index 0 is the start world
    int poolAmount = 5;         ///< clones of each segment template
    RoadBends bends;
    LocationAir air;
    std::shared_ptr<engine::AudioClip> music;  ///< the location's ride track
    /// What stands around the whole ride rather than on a segment (far mountains), put
    /// under the generator; none: nothing.
    std::function<void(engine::Transform& generator)> surroundings;
};

/// A world of segment templates (index 0 its entry segment) with their weights; a run lasts
/// minRun up to, not including, maxRun further segments.
World MakeWorld(std::vector<std::pair<engine::Prefab, float>> tracks, int minRun, int maxRun);

engine::Prefab LocationWorldManager(LocationGenerator generator);

}  // namespace game::content
