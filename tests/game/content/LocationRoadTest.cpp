// Each location's road seen from the saddle, ridden on rails faster than any bike past the
// scene shift: the road must always reach past the fog line, the seeded obstacles must stand
// in the traffic's lanes on the roadside layer, and they must never close the road: no two of
// them are ever nearer than kObstacleSpacing, so they never stand side by side.

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/art/Tuning.h"
#include "game/content/city/CityRoad.h"
#include "game/content/desert/DesertRoad.h"
#include "game/content/highway/HighwayStartRoad.h"
#include "game/content/highway/HighwayWorldManager.h"
#include "game/content/obstacles/ObstacleSeeding.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/world/CurveManager.h"
#include "game/world/TrackObject.h"
#include "game/world/TrackObstacle.h"
#include "game/world/WorldManager.h"

namespace game::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRiderSpeed = 200.0f;

struct LocationCase {
    const char* name;
    engine::Prefab (*startRoad)(const HighwayTuning&);
    engine::Prefab (*generator)(const HighwayTuning&);
    const char* segmentPrefix;
};

void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.name;
}

class LocationRoadTest : public testing::TestWithParam<LocationCase>,
                         protected testsupport::HeadlessGame {
  protected:
    LocationRoadTest() : HeadlessGame({.input = false, .audio = false}) {
        keys::CurGamenMode.Set("OneWayMode");
        rider = engine::GameObject::Create("Player");
        rider->transform().SetPositionAndRotation(
            {0.0f, 0.5f, 0.0f}, glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        rider->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        rider->AddComponent<engine::BoxCollider>()->SetSize({0.9f, 1.6f, 2.6f});
        // Rides on rails: the segments and the bends only read its state.
        controls = rider->AddComponent<PlayerControls>();
        controls->SetEnabled(false);
        controls->SetGameState(GameState::Playing);
        // The far mountains and the light shafts keep to the rider's view.
        controls->CameraObject = engine::GameObject::Create("Camera", &rider->transform());
        const HighwayTuning& highway = Tuning::Game().highway;
        startRoad = engine::Instantiate(GetParam().startRoad(highway));
        generator =
            engine::Instantiate(GetParam().generator(highway))->GetComponent<WorldManager>();
    }

    /// Every obstacle a seeder of a segment on the road has placed and that stands now.
    std::vector<const engine::GameObject*> Obstacles() const {
        std::vector<const engine::GameObject*> standing;
        for (const World& world : generator->Worlds)
            for (const Tracks& tracks : world.tracks)
                for (const engine::GameObject* segment : tracks.pools) {
                    if (!segment->activeInHierarchy()) continue;
                    for (const TrackObstacle* seeder :
                         segment->GetComponent<TrackObject>()->TrackObstacles)
                        for (const engine::Transform* child : seeder->transform().children()) {
                            const engine::GameObject& object = child->gameObject();
                            if (&object != seeder->temp && object.activeInHierarchy())
                                standing.push_back(&object);
                        }
                }
        return standing;
    }

    /// The far end of the road now laid (the least z of a stretch's end).
    float RoadEnd() const {
        float end = startRoad->activeInHierarchy() ? startRoad->GetComponent<TrackObject>()
                                                         ->NextTrackRefPoint->transform()
                                                         .position()
                                                         .z
                                                   : 0.0f;
        for (const World& world : generator->Worlds)
            for (const Tracks& tracks : world.tracks)
                for (const engine::GameObject* segment : tracks.pools)
                    if (segment->activeInHierarchy())
                        end = std::min(end, segment->GetComponent<TrackObject>()
                                                ->NextTrackRefPoint->transform()
                                                .position()
                                                .z);
        return end;
    }

    engine::GameObject* rider = nullptr;
    PlayerControls* controls = nullptr;
    engine::GameObject* startRoad = nullptr;
    WorldManager* generator = nullptr;
};

TEST_P(LocationRoadTest, TheRoadRunsIntoTheFogWithObstaclesInTheLanesThatNeverCloseIt) {
    const HighwayTuning& highway = Tuning::Game().highway;
    const std::set<float> lanes(highway.laneCenters.begin(), highway.laneCenters.end());
    const int frames =
        static_cast<int>((WorldManager::kShiftDistance + 2000.0f) / kRiderSpeed / kFrame);
    std::set<const engine::GameObject*> before;
    int placements = 0;
    std::set<float> lanesUsed;
    for (int frame = 0; frame < frames; ++frame) {
        rider->transform().Translate({0.0f, 0.0f, -kRiderSpeed * kFrame}, engine::Space::World);
        engine.RunFrame(kFrame);
        if (frame == 0) continue;
        const float z = rider->transform().position().z;
        ASSERT_LE(RoadEnd(), z - highway.fogEndDistance) << "frame " << frame;
        const std::vector<const engine::GameObject*> standing = Obstacles();
        for (const engine::GameObject* obstacle : standing)
            placements += before.count(obstacle) ? 0 : 1;
        before = std::set<const engine::GameObject*>(standing.begin(), standing.end());
        for (size_t i = 0; i < standing.size(); ++i) {
            const glm::vec3 at = standing[i]->transform().position();
            ASSERT_EQ(lanes.count(at.x), 1u) << standing[i]->name << " at x " << at.x;
            ASSERT_EQ(standing[i]->layer, 9);
            ASSERT_NE(standing[i]->GetComponent<engine::BoxCollider>(), nullptr);
            for (size_t j = 0; j < i; ++j)
                ASSERT_GE(glm::distance(at, standing[j]->transform().position()),
                          kObstacleSpacing - 1e-3f)
                    << standing[i]->name << " and " << standing[j]->name << " at frame " << frame;
            lanesUsed.insert(at.x);
        }
    }
    EXPECT_GT(placements, 30);  // about two on each of the 34 segments
    EXPECT_EQ(lanesUsed, lanes);
}

TEST_P(LocationRoadTest, HasItsOwnSegmentsInTwoWorldsAndItsBends) {
    ASSERT_GE(generator->Worlds.size(), 2u);
    for (const World& world : generator->Worlds) {
        ASSERT_GE(world.tracks.size(), 2u);
        for (const Tracks& tracks : world.tracks)
            EXPECT_TRUE(tracks.track.name.starts_with(GetParam().segmentPrefix))
                << tracks.track.name;
    }
    const auto* curves = generator->GetComponent<CurveManager>();
    ASSERT_NE(curves, nullptr);
    EXPECT_GT(curves->Distance, 0.0f);
    EXPECT_LT(curves->QOffsetMin.x, 0.0f);  // left and right
    EXPECT_GT(curves->QOffsetMax.x, 0.0f);
    EXPECT_LT(curves->QOffsetMin.y, 0.0f);  // crests and hills
    EXPECT_GT(curves->QOffsetMax.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Locations, LocationRoadTest,
    testing::Values(LocationCase{"Highway", HighwayStartRoad, HighwayWorldManager, ""},
                    LocationCase{"Desert", DesertStartRoad, DesertWorldManager, "DesertSegment_"},
                    LocationCase{"City", CityStartRoad, CityWorldManager, "CitySegment_"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::content
