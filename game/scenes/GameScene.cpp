#include "game/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/content/art/SceneLight.h"
#include "game/content/art/Tuning.h"
#include "game/content/bikes/MotorbikeTemplate.h"
#include "game/content/cars/TrafficRig.h"
#include "game/content/city/CityRoad.h"
#include "game/content/desert/DesertRoad.h"
#include "game/content/highway/HighwayLook.h"
#include "game/content/highway/HighwayStartRoad.h"
#include "game/content/highway/HighwayWorldManager.h"
#include "game/content/hud/GameHud.h"
#include "game/content/modes/PoliceCar.h"
#include "game/content/modes/TimeTrialTemplate.h"
#include "game/core/GameNames.h"
#include "game/hud/GameUIController.h"
#include "game/menu/LevelLoader.h"
#include "game/ride/CrashLayers.h"
#include "game/scenery/SceneryLayers.h"
#include "game/scenes/RideSoundsAhead.h"
#include "game/services/QualityFallback.h"
#include "game/sound/BgMusicController.h"

namespace game {

void RegisterGameScene() {
    engine::SceneManager::Register(kGameSceneName, kGameSceneBuildIndex, BuildGameScene);
}

void BuildGameScene(engine::Scene&) {
    const RideSoundsAhead sounds;
    const content::HighwayTuning& highway = content::Tuning::Game().highway;
    crash_layers::KeepGroundForTheCrashCamera();
    scenery_layers::ApplySceneryContactRules();
    content::ApplyHighwayLook(highway);
    engine::GameObject* sun = content::CreateSun();
    const content::GameHud hud = content::BuildGameHud();
    const BgMusicController* music = AddRideMusic();
    hud.controller->bgMusicAudioSource = music->myAudioSource;
    hud.controller->bgPauseMusic = music->pauseAudioSource;
    BuildCarPool(highway.laneCenters, content::PoliceCarTemplate(highway.laneCenters));

    auto* loader = engine::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    loader->roadStraightHighway_Start = content::HighwayStartRoad(highway);
    loader->worldManagerHighway = content::HighwayWorldManager(highway);
    loader->roadStraightDesert_Start = content::DesertStartRoad(highway);
    loader->roadStraightCity_Start = content::CityStartRoad(highway);
    loader->worldManagerDesert = content::DesertWorldManager(highway);
    loader->worldManagerCity = content::CityWorldManager(highway);
    loader->dirLight_T = &sun->transform();
    loader->timeTrialController_GO = content::TimeTrialControllerTemplate();
    loader->yamahaYzf750rMotorbikePrefab = content::MotorbikeTemplate(motorbike::YamahaYZF750R);
    loader->harleyDavidsonNRMotorbikePrefab =
        content::MotorbikeTemplate(motorbike::HarleyDavidsonNR);
    loader->SUZUKI_DR200SMotorbikePrefab = content::MotorbikeTemplate(motorbike::SUZUKIDR200S);
    loader->BMW1100SMotorbikePrefab = content::MotorbikeTemplate(motorbike::BMW1100R);
    loader->rearUpBtn_GO = hud.rearUpBtn;
    engine::GameObject::Create(std::string(object_name::QualityFallback))
        ->AddComponent<QualityFallback>();
}

}  // namespace game
