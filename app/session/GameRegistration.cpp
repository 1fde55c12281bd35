#include "app/session/GameRegistration.h"

#include <string>

#include "app/demo/DemoScene.h"
#include "engine/core/Engine.h"
#include "game/autopilot/AutopilotTraceFields.h"
#include "game/menu/MenuTraceFields.h"
#include "game/modes/GameScreenTraceFields.h"
#include "game/modes/ScoreTraceFields.h"
#include "game/ride/RiderTraceFields.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/PromoScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/StartUpScene.h"
#include "game/services/ServiceTraceFields.h"
#include "game/sound/EngineSoundTraceFields.h"
#include "game/traffic/TrafficTraceFields.h"
#include "game/world/WorldTraceFields.h"

namespace tiltride {

void RegisterScenes() {
    game::RegisterStartUpScene();
    game::RegisterSplashScene();
    game::RegisterGameScene();
    game::RegisterMainMenuScene();
    game::RegisterPromoScene();
    demo::RegisterDemoScene();
}

void RegisterTraceFields() {
    game::RegisterRiderTraceFields();
    game::RegisterWorldTraceFields();
    game::RegisterTrafficTraceFields();
    game::RegisterScoreTraceFields();
    game::RegisterGameScreenTraceFields();
    game::RegisterEngineSoundTraceFields();
    game::RegisterAutopilotTraceFields();
    game::RegisterMenuTraceFields();
    game::RegisterServiceTraceFields();
}

void LoadStartScene(engine::Engine& engine, const std::string& scene) {
    if (scene != game::kStartUpSceneName) game::CreateStartUpServices();
    engine.LoadSceneNow(scene);
}

std::string SceneList() {
    std::string list;
    for (const std::string& name : engine::Engine::Current().RegisteredSceneNames()) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace tiltride
