#include "game/content/obstacles/ObstacleSeeding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/art/ModelObject.h"
#include "game/content/obstacles/ObstacleProps.h"
#include "game/core/GameNames.h"
#include "game/world/PropPoolManager.h"
#include "game/world/TrackObject.h"
#include "game/world/TrackObstacle.h"

namespace game::content {
namespace {

/// Clones of each kind made when the ride starts: more than are ever on the road at once
/// (from the rider's back to the far end of the segments ahead).
constexpr float kPooledPerKind = 12.0f;
/// The guide strip's width; only its rows' places along the road count.
constexpr float kGuideWidth = 4.0f;
/// The walk over a segment's strip is spread over this many frames.
constexpr int kWalkFrames = 2;

}  // namespace

engine::GameObject* AddPropPools(engine::GameObject& parent) {
    engine::GameObject* object = AddPivot("PropPools", parent.transform());
    object->tag = tag::PoolManager;
    auto* pools = object->AddComponent<PropPoolManager>();
    for (ObstacleKind kind : kObstacleKinds) {
        poolObstacle entry;
        entry.obstacle = ObstacleProp(kind);
        entry.pooledAmount = kPooledPerKind;
        pools->pObstacle.push_back(entry);
    }
    return object;
}

TrackObstacle& AddObstacleSeeder(engine::GameObject& root, TrackObject& track, float length,
                                 const std::array<float, 4>& lanes,
                                 const ObstacleDensity& density) {
    const float margin = kObstacleSpacing * 0.5f;
    const float stripLength = std::max(length - 2.0f * margin, density.rowSpacing);
    const int rows = std::max(1, static_cast<int>(std::lround(stripLength / density.rowSpacing)));

    engine::GameObject* object = AddPivot("ObstacleSeeder", root.transform());
    engine::GameObject* guide =
        AddPivot("ObstacleGuide", root.transform(), {0.0f, 0.0f, -margin - stripLength});
    auto* strip = guide->AddComponent<engine::render::MeshRenderer>();
    strip->mesh = engine::render::MeshBuilder::PlaneStrip(kGuideWidth, stripLength, rows);
    strip->SetEnabled(false);  // a guide, never drawn

    auto* seeder = object->AddComponent<TrackObstacle>();
    seeder->useother = true;
    seeder->gam = guide;
    seeder->FramesMod = kWalkFrames;
    seeder->mainprobab = density.chance;
    seeder->lanePositions = lanes;
    for (size_t i = 0; i < kObstacleKinds.size(); ++i) {
        // The template lives in the shared pools' entry.
        Obstacles kind;
        kind.otherID = static_cast<int>(i);
        kind.probability = density.weights[i];
        kind.sepdist = kObstacleSpacing;
        seeder->obstacles.push_back(kind);
    }
    track.TrackObstacles.push_back(seeder);
    return *seeder;
}

}  // namespace game::content
