// The echo under an overpass follows the ride's state at most half a second of physics late.
#include "game/scenery/OverpassController.h"

#include <gtest/gtest.h>

#include "SceneryScene.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

class OverpassControllerTest : public testing::Test {
  protected:
    OverpassControllerTest() {
        engine::GameObject* deck = engine::GameObject::Create("Overpass");
        echo = deck->AddComponent<engine::AudioReverbZone>();
        echo->SetEnabled(false);
        overpass = deck->AddComponent<OverpassController>();
        overpass->revervZone = echo;
    }
    /// Physics seconds from now until the echo is on (or off), at most limit.
    float SecondsUntilEcho(bool on, float limit = 2.0f) {
        const float from = engine::Time::fixedTime();
        while (echo->enabled() != on && engine::Time::fixedTime() - from < limit) scene.RunSteps(1);
        return engine::Time::fixedTime() - from;
    }

    SceneryScene scene;
    engine::AudioReverbZone* echo = nullptr;
    OverpassController* overpass = nullptr;
};

TEST_F(OverpassControllerTest, TheEchoFollowsTheRideUpToHalfASecondLate) {
    EXPECT_LE(SecondsUntilEcho(true), SceneryScene::kStep);
    // A crash a little after a look is heard under the deck until the next one.
    scene.RunSeconds(0.12f);
    scene.rider->Die();
    const float lag = SecondsUntilEcho(false);
    EXPECT_GT(lag, overpass->delay - 0.12f - 2 * SceneryScene::kStep);
    EXPECT_LE(lag, overpass->delay + SceneryScene::kStep);
    // Dead stays silent.
    scene.RunSeconds(2.0f);
    EXPECT_FALSE(echo->enabled());
}

}  // namespace
}  // namespace game
