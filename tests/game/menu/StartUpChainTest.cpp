// The start-up chain: the first scene loads build index 1; the splash shows its motorbike at
// 1.8 s and reaches "MainMenu" at 5.8 s, or at once on any key, click or touch; the showcase
// sequence's timeline; the passing motorbike's ride.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlatformInput.h"
#include "engine/render/QualitySettings.h"
#include "game/menu/GameLoaderController.h"
#include "game/menu/LoadLevel.h"
#include "game/menu/PassingBike.h"
#include "game/menu/PromoVideoController.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StartUpChainTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    StartUpChainTest() : HeadlessGame({.input = true, .physics = false, .audio = false}) {
        engine::SceneManager::Register("First", 0, [](engine::Scene&) {
            engine::GameObject::Create("Loader")->AddComponent<LoadLevel>();
        });
        engine::SceneManager::Register("Splash", 1, [this](engine::Scene&) {
            bike = engine::GameObject::Create("PassingBike");
            bike->SetActive(false);
            engine::GameObject::Create("Splash")
                ->AddComponent<GameLoaderController>()
                ->bikeMoveBySound_GO = bike;
        });
        engine::SceneManager::Register("MainMenu", 3, [](engine::Scene&) {});
    }

    /// Seconds of game clock from now until the scene is the active one (limit if never).
    float SecondsUntil(const std::string& scene, float limit) {
        const float start = engine::Time::time();
        while (engine.activeScene().name() != scene && engine::Time::time() - start < limit)
            engine.RunFrame(kFrame);
        return engine::Time::time() - start;
    }
    void Play(const std::string& fields, double at) {
        const engine::InputScript script =
            engine::InputScript::Parse("{\"t\": " + std::to_string(at) + ", " + fields + "}\n");
        ASSERT_TRUE(script.ok()) << script.error();
        input->PlayScript(script);
    }

    engine::GameObject* bike = nullptr;
};

TEST_F(StartUpChainTest, TheFirstSceneLoadsTheSceneAtBuildIndexOne) {
    engine.LoadSceneNow("First");
    EXPECT_LT(SecondsUntil("Splash", 1.0f), 0.05f);
}

TEST_F(StartUpChainTest, TheSplashShowsItsBikeAt1_8sAndTheMenuAt5_8s) {
    engine.LoadSceneNow("Splash");
    const float start = engine::Time::time();
    while (!bike->activeSelf() && engine::Time::time() - start < 10.0f) engine.RunFrame(kFrame);
    EXPECT_NEAR(engine::Time::time() - start, 1.8f, 0.02f);
    EXPECT_NEAR(SecondsUntil("MainMenu", 10.0f) + 1.8f, 5.8f, 0.04f);
}

TEST_F(StartUpChainTest, AnyKeyClickOrTouchGoesStraightToTheMenu) {
    for (const std::string input :
         {"\"key\": \"X\", \"down\": true", "\"key\": \"Gamepad Start\", \"down\": true",
          "\"touch\": \"down\", \"x\": 10, \"y\": 10"}) {
        SCOPED_TRACE(input);
        engine.LoadSceneNow("Splash");
        Play(input, engine::Time::unscaledTime() + 0.5);
        EXPECT_NEAR(SecondsUntil("MainMenu", 10.0f), 0.5f, 0.05f);
    }
}

TEST(PromoVideoControllerTest, ShowsTheFourBikesInTurnAtHighQuality) {
    testsupport::HeadlessGame game({.input = false, .physics = false, .audio = false});
    engine::render::QualitySettings::SetQualityLevel(0);
    std::vector<engine::GameObject*> bikes;
    for (const char* name : {"Bike1", "Bike2", "Bike3", "Bike4"}) {
        bikes.push_back(engine::GameObject::Create(name));
        bikes.back()->SetActive(false);
    }
    auto* promo = engine::GameObject::Create("Promo")->AddComponent<PromoVideoController>();
    promo->bike1 = bikes[0];
    promo->bike2 = bikes[1];
    promo->bike3 = bikes[2];
    promo->bike4 = bikes[3];
    auto onShow = [&] {
        std::string shown;
        for (engine::GameObject* b : bikes) shown += b->activeSelf() ? "1" : "0";
        return shown;
    };
    struct Moment {
        float at;
        const char* shown;
    };
    float now = 0.0f;
    for (const Moment& m :
         {Moment{0.1f, "1000"}, Moment{9.9f, "1000"}, Moment{10.1f, "0100"}, Moment{24.9f, "0100"},
          Moment{25.1f, "0010"}, Moment{40.1f, "0001"}, Moment{60.0f, "0001"}}) {
        game.engine.RunFrames(static_cast<int>((m.at - now) / kFrame), kFrame);
        now = m.at;
        EXPECT_EQ(onShow(), m.shown) << m.at << " s";
    }
    EXPECT_EQ(engine::render::QualitySettings::GetQualityLevel(), 2);
}

TEST(PassingBikeTest, RidesFromItsStartToItsEndEachTimeItShows) {
    testsupport::HeadlessGame game({.input = false, .physics = false, .audio = false});
    engine::GameObject* object = engine::GameObject::Create("Bike");
    object->SetActive(false);
    auto* bike = object->AddComponent<PassingBike>();
    bike->from = {-20.0f, 0.0f, 5.0f};
    bike->to = {20.0f, 0.0f, 5.0f};
    bike->duration = 2.0f;
    for (int time = 0; time < 2; ++time) {
        object->SetActive(true);
        EXPECT_FLOAT_EQ(object->transform().position().x, -20.0f);
        game.engine.RunFrames(60, kFrame);
        const float halfway = object->transform().position().x;
        EXPECT_GT(halfway, 0.0f) << "faster in its first half";
        game.engine.RunFrames(90, kFrame);
        EXPECT_FLOAT_EQ(object->transform().position().x, 20.0f);
        object->SetActive(false);
    }
}

}  // namespace
}  // namespace game
