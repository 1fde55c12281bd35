// The preloader: the game scene takes over no sooner than 2 s after the panel shows, and no
// later than 12 s even when its activation is never allowed; the wheel turns clockwise.

#include "game/menu/AsyncLevelLoader.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "game/menu/LoaderRotation.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AsyncLevelLoaderTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    AsyncLevelLoaderTest() : HeadlessGame({.input = false, .physics = false, .audio = false}) {
        engine::SceneManager::Register("Menu", 1, [](engine::Scene&) {
            engine::GameObject::Create("Panel")->AddComponent<AsyncLevelLoader>();
        });
        engine::SceneManager::Register("Game", 2, [](engine::Scene&) {});
        engine.LoadSceneNow("Menu");
    }

    /// Seconds from now until "Game" is the active scene (the limit when it never is).
    float SecondsUntilTheGame(float limit) {
        const float start = engine::Time::time();
        while (engine.activeScene().name() != "Game" && engine::Time::time() - start < limit)
            engine.RunFrame(kFrame);
        return engine::Time::time() - start;
    }
};

TEST_F(AsyncLevelLoaderTest, TheGameTakesOverJustAfterTwoSeconds) {
    const float shown = SecondsUntilTheGame(20.0f);
    EXPECT_GE(shown, 2.0f);
    EXPECT_LT(shown, 2.1f);
}

TEST_F(AsyncLevelLoaderTest, ActivationIsForcedTwelveSecondsAfterThePanelAppeared) {
    engine::GameObject::Find("Panel")->GetComponent<AsyncLevelLoader>()->loadingTime = 1e6f;
    const float shown = SecondsUntilTheGame(20.0f);
    EXPECT_GT(shown, AsyncLevelLoader::kActivationTimeout);
    EXPECT_LT(shown, AsyncLevelLoader::kActivationTimeout + 0.1f);
}

TEST(LoaderRotationTest, TurnsTheWheelClockwiseAt150DegreesASecond) {
    testsupport::HeadlessGame game({.input = false, .physics = false, .audio = false});
    engine::GameObject* wheel = engine::GameObject::Create("Wheel");
    auto* icon = wheel->AddComponent<engine::ui::Sprite>();
    wheel->AddComponent<LoaderRotation>();
    game.engine.clock().fixedDeltaTime = 0.02f;
    game.engine.RunFrames(50, 0.02f);
    EXPECT_NEAR(icon->rotation, 150.0f, 0.01f);
}

}  // namespace
}  // namespace game
