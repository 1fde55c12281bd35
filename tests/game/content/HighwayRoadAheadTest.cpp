// The highway seen from the saddle: a rider faster than any bike rides the start road and
// the generator's segments past the scene shift. At every frame the road must reach past the
// fog line ahead, the stretches on the road must follow one another without gap or overlap,
// and none may be left where the shift brings the rider back.

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "game/content/art/Tuning.h"
#include "game/content/highway/HighwayStartRoad.h"
#include "game/content/highway/HighwayWorldManager.h"
#include "game/ride/PlayerControls.h"
#include "game/world/TrackObject.h"
#include "game/world/WorldManager.h"

namespace game::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRiderSpeed = 200.0f;  ///< faster than every bike's top speed

struct OnTheRoad {
    float start;  ///< z of the stretch's root: where the segment before it ends
    float end;    ///< z where the next stretch begins
};

class HighwayRoadAheadTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    HighwayRoadAheadTest() : HeadlessGame({.input = false, .audio = false}) {
        // Named but not tagged "Player": the tunnel's light switch, which works the bike's own
        // lights, leaves this bare rider alone.
        rider = engine::GameObject::Create("Player");
        rider->transform().SetPosition({0.0f, 0.5f, 0.0f});
        rider->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        rider->AddComponent<engine::BoxCollider>()->SetSize({0.9f, 1.6f, 2.6f});
        // The segments' exit triggers ask the rider whether it has crashed; it rides on rails.
        rider->AddComponent<PlayerControls>()->SetEnabled(false);
        startRoad = engine::Instantiate(HighwayStartRoad(Tuning::Game().highway));
        generator = engine::Instantiate(HighwayWorldManager(Tuning::Game().highway))
                        ->GetComponent<WorldManager>();
    }

    /// Every stretch now on the road, nearest first.
    std::vector<OnTheRoad> Road() const {
        std::vector<engine::GameObject*> active;
        if (startRoad->activeInHierarchy()) active.push_back(startRoad);
        for (const World& world : generator->Worlds)
            for (const Tracks& tracks : world.tracks)
                for (engine::GameObject* clone : tracks.pools)
                    if (clone->activeInHierarchy()) active.push_back(clone);
        std::vector<OnTheRoad> road;
        for (engine::GameObject* stretch : active) {
            const auto* track = stretch->GetComponent<TrackObject>();
            road.push_back({stretch->transform().position().z,
                            track->NextTrackRefPoint->transform().position().z});
        }
        std::sort(road.begin(), road.end(),
                  [](const OnTheRoad& a, const OnTheRoad& b) { return a.start > b.start; });
        return road;
    }

    engine::GameObject* rider = nullptr;
    engine::GameObject* startRoad = nullptr;
    WorldManager* generator = nullptr;
};

TEST_F(HighwayRoadAheadTest, RoadRunsIntoTheFogAllTheWayPastTheSceneShift) {
    const float fogEnd = Tuning::Game().highway.fogEndDistance;
    const float shiftAfter = WorldManager::kShiftDistance + 2000.0f;
    const int frames = static_cast<int>(shiftAfter / kRiderSpeed / kFrame);
    bool shifted = false;
    float lastZ = rider->transform().position().z;
    for (int frame = 0; frame < frames; ++frame) {
        rider->transform().Translate({0.0f, 0.0f, -kRiderSpeed * kFrame}, engine::Space::World);
        engine.RunFrame(kFrame);
        const float z = rider->transform().position().z;
        shifted = shifted || z > lastZ;
        lastZ = z;
        if (frame == 0) continue;  // the first segment is asked for in the first frame's update
        const std::vector<OnTheRoad> road = Road();
        ASSERT_FALSE(road.empty());
        ASSERT_LE(road.back().end, z - fogEnd) << "frame " << frame << ": the road ends short";
        for (size_t i = 1; i < road.size(); ++i)
            ASSERT_NEAR(road[i].start, road[i - 1].end, 1e-2f)
                << "frame " << frame << ": stretches " << i - 1 << " and " << i << " do not meet";
    }
    EXPECT_TRUE(shifted) << "the ride never reached the scene shift";
    EXPECT_FALSE(startRoad->activeInHierarchy());
}

}  // namespace
}  // namespace game::content
