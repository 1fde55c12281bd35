#include "app/session/GameRegistration.h"

#include "app/demo/DemoScene.h"
#include "game/autopilot/AutopilotTraceFields.h"
#include "game/modes/GameScreenTraceFields.h"
#include "game/modes/ScoreTraceFields.h"
#include "game/ride/RiderTraceFields.h"
#include "game/scenes/GameScene.h"
#include "game/services/ServiceTraceFields.h"
#include "game/sound/EngineSoundTraceFields.h"
#include "game/traffic/TrafficTraceFields.h"
#include "game/world/WorldTraceFields.h"

namespace tiltride {

void RegisterScenes() {
    game::RegisterGameScene();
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
    game::RegisterServiceTraceFields();
}

}  // namespace tiltride
