#include "game/menu/LevelLoader.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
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
    if (location == location::Highway) {
        Clone(roadStraightHighway_Start, "RoadStraightHighway_Start");
        Clone(worldManagerHighway);
    } else if (location == location::Desert) {
        Clone(roadStraightDesert_Start, "RoadStraightDesert_Start");
        Clone(worldManagerDesert, "WorldManagerDesert");
    } else if (location == location::City) {
        Clone(roadStraightCity_Start, "RoadStraightCity_Start");
        Clone(worldManagerCity, "WorldManagerCity");
        dirLight_T->SetLocalEulerAngles(kCitySunEuler);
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
