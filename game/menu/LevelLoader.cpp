#include "game/menu/LevelLoader.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

/// The city rides at dusk: the sun low in the west.
constexpr glm::vec3 kCitySunEuler{33.48f, 159.12f, -7.05f};

/// Clones a template that exists; nothing for an empty one.
engine::GameObject* Clone(const engine::Prefab& prefab) {
    return prefab ? engine::Instantiate(prefab) : nullptr;
}

/// Clones a template that exists under a name of its own.
void Clone(const engine::Prefab& prefab, std::string_view name) {
    if (engine::GameObject* clone = Clone(prefab)) clone->name = name;
}

}  // namespace

void LevelLoader::Awake() {
    SetUpLocation();
    if (keys::CurGamenMode.Get() == mode::TimeTrialMode) Clone(timeTrialController_GO);
    SetUpMotorbike();
}

void LevelLoader::SetUpLocation() {
    const std::string location = keys::CurLocationMode.Get();
    if (location == location::Desert) {
        Clone(roadStraightDesert_Start, "RoadStraightDesert_Start");
        Clone(worldManagerDesert, "WorldManagerDesert");
    } else if (location == location::City) {
        Clone(roadStraightCity_Start, "RoadStraightCity_Start");
        Clone(worldManagerCity, "WorldManagerCity");
        dirLight_T->SetLocalEulerAngles(kCitySunEuler);
    } else {
        // A damaged or hand-edited store must not give a ride over no road: anything but the
        // desert and the city rides the highway, as the main menu reads the same key.
        if (location != location::Highway && keys::CurLocationMode.Exists())
            engine::Log::Warning("\"CurLocationMode\" holds \"" + location +
                                 "\", which is no location; riding the Highway");
        Clone(roadStraightHighway_Start, "RoadStraightHighway_Start");
        Clone(worldManagerHighway);
    }
}

void LevelLoader::SetUpMotorbike() {
    if (!keys::MotorbikeName.Exists()) return;
    const std::string bike = keys::MotorbikeName.Get();
    const engine::Prefab* chosen = &yamahaYzf750rMotorbikePrefab;
    if (bike == motorbike::SUZUKIDR200S) {
        chosen = &SUZUKI_DR200SMotorbikePrefab;
    } else if (bike == motorbike::HarleyDavidsonNR) {
        chosen = &harleyDavidsonNRMotorbikePrefab;
        // This bike has no wheelie.
        rearUpBtn_GO->SetActive(false);
    } else if (bike == motorbike::BMW1100R) {
        chosen = &BMW1100SMotorbikePrefab;
    }
    Clone(*chosen, object_name::Player);
}

}  // namespace game
