// Each location sets up its own ride in the game scene: its start road and world generator by
// their names, a sky and air of its own, its own music track, and in the city the dusk sun.

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/RideChoices.h"
#include "game/ride/PlayerControls.h"
#include "game/scenes/GameScene.h"
#include "game/sound/BgMusicController.h"
#include "game/sound/RideMusic.h"
#include "game/world/WorldManager.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SceneCase {
    const char* location;
    const char* startRoad;
    const char* generator;
    int track;  ///< of sound::RideTracks(); -1: any of them
};

void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.location;
}

class LocationSceneTest : public testing::TestWithParam<SceneCase>,
                          protected testsupport::HeadlessGame {
  protected:
    LocationSceneTest() {
        RegisterGameScene();
        keys::WriteMissingFirstRunValues();  // the music on, as a first ride has it
    }

    /// The sky's horizon colour the location's scene ends up with.
    glm::vec3 RideIn(const std::string& location) {
        std::string error;
        EXPECT_TRUE(ApplyRideChoices(std::nullopt, location, std::nullopt, error)) << error;
        engine.LoadSceneNow(kGameSceneName);
        engine.RunFrame(kFrame);
        return engine::render::RenderSettings::Current().skyHorizonColor;
    }
};

TEST_P(LocationSceneTest, SetsUpTheLocationsOwnRoadSkyAndMusic) {
    const SceneCase& c = GetParam();
    RideIn(c.location);
    EXPECT_NE(engine::GameObject::Find(c.startRoad), nullptr);
    engine::GameObject* generator = engine::GameObject::FindWithTag("GameManager");
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->name, c.generator);
    if (c.track >= 0) {
        const engine::GameObject* player = engine::GameObject::Find("BgMusic");
        ASSERT_NE(player, nullptr);
        const auto* music = player->GetComponent<BgMusicController>();
        EXPECT_EQ(music->curBgMusic, sound::RideTracks()[static_cast<size_t>(c.track)]);
    }
    engine.RunFrames(120, kFrame);
    EXPECT_EQ(engine::GameObject::Find("Player")->GetComponent<PlayerControls>()->CurrentGameState,
              GameState::Playing);
    EXPECT_GT(engine::render::Shader::GetGlobalFloat("_Dist"), 0.0f);
    EXPECT_GT(generator->GetComponent<WorldManager>()->ActiveObstacleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Locations, LocationSceneTest,
    testing::Values(SceneCase{"Highway", "RoadStraightHighway_Start", "WorldManagerHighway", -1},
                    SceneCase{"Desert", "RoadStraightDesert_Start", "WorldManagerDesert", 2},
                    SceneCase{"City", "RoadStraightCity_Start", "WorldManagerCity", 3}),
    [](const auto& info) { return std::string(info.param.location); });

TEST_F(LocationSceneTest, EachLocationHasASkyOfItsOwnAndTheCityRidesAtDusk) {
    const glm::vec3 highway = RideIn("Highway");
    const glm::vec3 highwaySun =
        engine::GameObject::Find("Directional Light")->transform().forward();
    const glm::vec3 desert = RideIn("Desert");
    const glm::vec3 city = RideIn("City");
    EXPECT_GT(glm::distance(highway, desert), 0.1f);
    EXPECT_GT(glm::distance(desert, city), 0.1f);
    EXPECT_GT(glm::distance(city, highway), 0.1f);
    const glm::vec3 angles =
        engine::GameObject::Find("Directional Light")->transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 33.48f, 0.01f);
    EXPECT_NEAR(angles.y, 159.12f, 0.01f);
    EXPECT_NEAR(angles.z, 360.0f - 7.05f, 0.01f);
    EXPECT_LT(
        glm::dot(engine::GameObject::Find("Directional Light")->transform().forward(), highwaySun),
        0.99f);
}

}  // namespace
}  // namespace game
