// The game scene's set-up with stand-in templates: for each location, mode and motorbike it
// clones the right templates under the right names, in order, and only those; the Harley
// has no wheelie button; an empty template is skipped without harm; a location that is none
// of the three rides the highway rather than no road at all.

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/LevelLoader.h"

namespace game {
namespace {

/// Notes the creation of each clone, in order.
struct CreationLog {
    std::vector<std::string> created;
};

struct NoteCreation : engine::Component {
    CreationLog* log = nullptr;
    std::string what;
    void Awake() override { log->created.push_back(what); }
};

/// A template whose root is named rootName and carries a child named marker.
engine::Prefab StandIn(const std::string& rootName, const std::string& marker, CreationLog& log) {
    return {rootName, [rootName, marker, &log](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create(rootName, parent);
                engine::GameObject::Create(marker, &root->transform());
                auto* note = root->AddComponent<NoteCreation>();
                note->log = &log;
                note->what = marker;
                return root;
            }};
}

struct Choice {
    const char* caseName;
    std::optional<std::string> location, mode, motorbike;
    bool withTimeTrialTemplate;
    std::vector<std::string> created;  ///< markers, in order of creation
    std::vector<std::string> named;    ///< of the set-up's names, those that must exist
    bool wheelieButton;
};

class LevelLoaderTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    LevelLoaderTest() : HeadlessGame({.input = false, .physics = false, .audio = false}) {}

    /// The scene as the game builds it: the loader with its templates, the light and the
    /// wheelie button, all made in one go so the loader's set-up runs once they are wired.
    void BuildScene(bool withTimeTrialTemplate) {
        engine::Instantiate(engine::Prefab{
            "Scene", [&](engine::Transform*) {
                light = engine::GameObject::Create("Directional Light");
                wheelieButton = engine::GameObject::Create("RearUpBtn");
                auto* loader =
                    engine::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
                loader->roadStraightHighway_Start =
                    StandIn("HighwayStartTemplate", "HighwayStart", log);
                loader->roadStraightDesert_Start =
                    StandIn("DesertStartTemplate", "DesertStart", log);
                loader->roadStraightCity_Start = StandIn("CityStartTemplate", "CityStart", log);
                loader->worldManagerHighway = StandIn("WorldManagerHighway", "HighwayWorld", log);
                loader->worldManagerDesert = StandIn("DesertWorldTemplate", "DesertWorld", log);
                loader->worldManagerCity = StandIn("CityWorldTemplate", "CityWorld", log);
                loader->dirLight_T = &light->transform();
                if (withTimeTrialTemplate)
                    loader->timeTrialController_GO =
                        StandIn("TimeTrialController", "TimeTrial", log);
                loader->yamahaYzf750rMotorbikePrefab = StandIn("YamahaTemplate", "Yamaha", log);
                loader->harleyDavidsonNRMotorbikePrefab = StandIn("HarleyTemplate", "Harley", log);
                loader->SUZUKI_DR200SMotorbikePrefab = StandIn("SuzukiTemplate", "Suzuki", log);
                loader->BMW1100SMotorbikePrefab = StandIn("BmwTemplate", "Bmw", log);
                loader->rearUpBtn_GO = wheelieButton;
                return light;
            }});
    }

    CreationLog log;
    engine::GameObject* light = nullptr;
    engine::GameObject* wheelieButton = nullptr;
};

TEST_F(LevelLoaderTest, ClonesTheChosenLocationModeAndMotorbike) {
    const std::vector<std::string> everyName{"Player",
                                             "RoadStraightHighway_Start",
                                             "RoadStraightDesert_Start",
                                             "RoadStraightCity_Start",
                                             "WorldManagerHighway",
                                             "WorldManagerDesert",
                                             "WorldManagerCity",
                                             "TimeTrialController"};
    const Choice choices[] = {
        {"highway one-way suzuki",
         "Highway",
         "OneWayMode",
         "SUZUKIDR200S",
         true,
         {"HighwayStart", "HighwayWorld", "Suzuki"},
         {"RoadStraightHighway_Start", "WorldManagerHighway", "Player"},
         true},
        {"desert two-way bmw",
         "Desert",
         "TwoWayMode",
         "BMW1100R",
         true,
         {"DesertStart", "DesertWorld", "Bmw"},
         {"RoadStraightDesert_Start", "WorldManagerDesert", "Player"},
         true},
        {"city pursuit yamaha",
         "City",
         "PolicePursuitMode",
         "YamahaYZF750R",
         true,
         {"CityStart", "CityWorld", "Yamaha"},
         {"RoadStraightCity_Start", "WorldManagerCity", "Player"},
         true},
        {"time trial harley",
         "Highway",
         "TimeTrialMode",
         "HarleyDavidsonNR",
         true,
         {"HighwayStart", "HighwayWorld", "TimeTrial", "Harley"},
         {"RoadStraightHighway_Start", "WorldManagerHighway", "TimeTrialController", "Player"},
         false},
        {"time trial without its controller yet",
         "Highway",
         "TimeTrialMode",
         "SUZUKIDR200S",
         false,
         {"HighwayStart", "HighwayWorld", "Suzuki"},
         {"RoadStraightHighway_Start", "WorldManagerHighway", "Player"},
         true},
        {"unknown bike rides the yamaha",
         "Highway",
         "OneWayMode",
         "Vespa",
         true,
         {"HighwayStart", "HighwayWorld", "Yamaha"},
         {"RoadStraightHighway_Start", "WorldManagerHighway", "Player"},
         true},
        {"unknown location rides the highway",
         "Moon",
         "OneWayMode",
         "BMW1100R",
         true,
         {"HighwayStart", "HighwayWorld", "Bmw"},
         {"RoadStraightHighway_Start", "WorldManagerHighway", "Player"},
         true},
        {"no bike chosen, no rider",
         "Highway",
         "OneWayMode",
         std::nullopt,
         true,
         {"HighwayStart", "HighwayWorld"},
         {"RoadStraightHighway_Start", "WorldManagerHighway"},
         true},
        {"nothing chosen",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         true,
         {"HighwayStart", "HighwayWorld"},
         {"RoadStraightHighway_Start", "WorldManagerHighway"},
         true},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.caseName);
        auto fresh = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(fresh.get());
        if (c.location) keys::CurLocationMode.Set(*c.location);
        if (c.mode) keys::CurGamenMode.Set(*c.mode);
        if (c.motorbike) keys::MotorbikeName.Set(*c.motorbike);
        log.created.clear();
        BuildScene(c.withTimeTrialTemplate);

        EXPECT_EQ(log.created, c.created);
        for (const std::string& name : everyName) {
            const bool wanted = std::find(c.named.begin(), c.named.end(), name) != c.named.end();
            EXPECT_EQ(engine::GameObject::Find(name) != nullptr, wanted) << name;
        }
        if (engine::GameObject* player = engine::GameObject::Find("Player")) {
            EXPECT_NE(player->transform().Find(c.created.back()), nullptr)
                << "the rider is the chosen bike";
        }
        EXPECT_EQ(wheelieButton->activeSelf(), c.wheelieButton);

        for (engine::GameObject* root : engine.activeScene().RootObjects()) engine::Destroy(root);
        engine.RunFrame(1.0f / 60.0f);
        engine::SettingsStore::SetCurrent(store.get());
    }
}

TEST_F(LevelLoaderTest, AStoredLocationThatIsNoneOfTheThreeIsNamedInTheLog) {
    engine::LogCapture captured;
    keys::CurLocationMode.Set("highway");
    BuildScene(false);
    EXPECT_EQ(captured.Messages(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "\"CurLocationMode\" holds \"highway\", which is no location; riding the "
                  "Highway"});
    EXPECT_NE(engine::GameObject::Find("RoadStraightHighway_Start"), nullptr);
}

TEST_F(LevelLoaderTest, TheCityRidesAtDusk) {
    keys::CurLocationMode.Set("City");
    keys::MotorbikeName.Set("SUZUKIDR200S");
    BuildScene(false);
    const glm::vec3 euler = light->transform().localEulerAngles();
    EXPECT_NEAR(euler.x, 33.48f, 0.01f);
    EXPECT_NEAR(euler.y, 159.12f, 0.01f);
    EXPECT_NEAR(euler.z, 360.0f - 7.05f, 0.01f);
}

}  // namespace
}  // namespace game
