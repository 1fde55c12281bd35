#include "game/ride/RiderTraceFields.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TraceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"

namespace game {

void RegisterRiderTraceFields() {
    using P = PlayerControls;
    engine::TraceRegistry::Register<P>("PlayerControls")
        .Field("CurrentGameState",
               [](const P& p) { return static_cast<int>(GameState{p.CurrentGameState}); })
        .Field("speed", [](const P& p) { return p.speed; })
        .Field("TargetSpeed", [](const P& p) { return p.TargetSpeed; })
        .Field("curSpeedMetric", [](const P& p) { return p.curSpeedMetric; })
        .Field("tempMaxSpeed", [](const P& p) { return p.tempMaxSpeed; })
        .Field("cur_GearNum", [](const P& p) { return p.cur_GearNum; })
        .Field("Revs", [](const P& p) { return p.Revs; })
        .Field("Distance", [](const P& p) { return p.Distance; })
        .Field("x", [](const P& p) { return p.transform().position().x; })
        .Field("y", [](const P& p) { return p.transform().position().y; })
        .Field("z", [](const P& p) { return p.transform().position().z; })
        .Field("HorizontalMoveValue", [](const P& p) { return p.HorizontalMoveValue; })
        .Field("leftvalue", [](const P& p) { return p.leftvalue; })
        .Field("rightvalue", [](const P& p) { return p.rightvalue; })
        .Field("isDrifted", [](const P& p) { return p.isDrifted; })
        .Field("brakingTime", [](const P& p) { return p.brakingTime; })
        .Field("crashCause",
               [](const P& p) -> nlohmann::json {
                   if (p.crashCause == CrashCause::None) return nullptr;
                   return CrashCauseName(p.crashCause);
               })
        .Field("GameOverType", [](const P&) { return keys::GameOverType.Get(); })
        .Field("rearUpCharge", [](const P& p) { return p.rearUpCharge; })
        .Field("isRearUpActive", [](const P& p) { return p.isRearUpActive; })
        .Field("cameraLocalPosition",
               [](const P& p) {
                   const glm::vec3 at = p.CameraObject->transform().localPosition();
                   return std::array<float, 3>{at.x, at.y, at.z};
               })
        .Field("fieldOfView", [](const P& p) {
            return p.CameraObject->GetComponent<engine::render::Camera>()->fieldOfView;
        });
}

}  // namespace game
