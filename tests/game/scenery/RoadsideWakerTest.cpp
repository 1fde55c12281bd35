// The segment's waker: each actor's components run only while the rider is within its
// square, and each actor wakes and sleeps on its own.
#include "game/scenery/RoadsideWaker.h"

#include <gtest/gtest.h>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"
#include "game/scenery/WakeZone.h"

namespace game {
namespace {

/// Counts the frames it is given.
class FrameCounter : public engine::Component {
  public:
    int frames = 0;
    void Update() override { ++frames; }
};

constexpr glm::vec3 kNearActor{-20.0f, 0.0f, -100.0f};
constexpr glm::vec3 kFarActor{20.0f, 0.0f, -300.0f};
constexpr float kHalfWidth = 40.0f;

class RoadsideWakerTest : public testing::Test {
  protected:
    RoadsideWakerTest() {
        scene.Build([this] {
            segment = engine::GameObject::Create("Segment");
            auto* waker = segment->AddComponent<RoadsideWaker>();
            for (int i = 0; i < 2; ++i) {
                engine::GameObject* actor =
                    engine::GameObject::Create("Actor", &segment->transform());
                actor->transform().SetPosition(i == 0 ? kNearActor : kFarActor);
                counters[i] = actor->AddComponent<FrameCounter>();
                engine::GameObject* holder =
                    engine::GameObject::Create("WakeZone", &actor->transform());
                zones[i] = holder->AddComponent<WakeZone>();
                zones[i]->sleepers = {counters[i]};
                waker->zones.push_back({zones[i], kHalfWidth});
            }
            return segment;
        });
    }

    SceneryScene scene;
    engine::GameObject* segment = nullptr;
    FrameCounter* counters[2] = {};
    WakeZone* zones[2] = {};
};

TEST_F(RoadsideWakerTest, EachActorRunsOnlyWhileTheRiderIsInItsSquare) {
    scene.RunSteps(3);
    EXPECT_EQ(counters[0]->frames, 0);
    EXPECT_EQ(counters[1]->frames, 0);

    struct Case {
        glm::vec3 rider;
        bool nearAwake, farAwake;
    };
    const Case cases[] = {
        {kNearActor + glm::vec3(0.0f, 0.5f, kHalfWidth + 1.0f), false, false},  // not yet
        {kNearActor + glm::vec3(0.0f, 0.5f, kHalfWidth - 1.0f), true, false},
        {kNearActor + glm::vec3(kHalfWidth - 1.0f, 0.5f, 0.0f), true, false},   // across
        {kNearActor + glm::vec3(kHalfWidth + 1.0f, 0.5f, 0.0f), false, false},  // too far across
        {kFarActor + glm::vec3(-30.0f, 0.5f, 39.0f), false, true},
        {kFarActor + glm::vec3(0.0f, 0.5f, -kHalfWidth - 1.0f), false, false},  // gone by
    };
    for (const Case& c : cases) {
        scene.PlaceRider(c.rider);
        scene.RunSteps(1);
        EXPECT_EQ(zones[0]->awake(), c.nearAwake) << c.rider.x << ", " << c.rider.z;
        EXPECT_EQ(zones[1]->awake(), c.farAwake) << c.rider.x << ", " << c.rider.z;
        EXPECT_EQ(counters[0]->enabled(), c.nearAwake);
        EXPECT_EQ(counters[1]->enabled(), c.farAwake);
    }
}

TEST_F(RoadsideWakerTest, ASegmentPutAwayPutsItsActorsToSleep) {
    scene.PlaceRider(kNearActor + glm::vec3(0.0f, 0.5f, 5.0f));
    scene.RunSteps(3);
    ASSERT_TRUE(zones[0]->awake());
    segment->SetActive(false);
    EXPECT_FALSE(zones[0]->awake());
    EXPECT_FALSE(counters[0]->enabled());
    // Placed again with the rider still there, it wakes again.
    segment->SetActive(true);
    scene.RunSteps(2);
    EXPECT_TRUE(zones[0]->awake());
    EXPECT_TRUE(counters[0]->enabled());
}

}  // namespace
}  // namespace game
