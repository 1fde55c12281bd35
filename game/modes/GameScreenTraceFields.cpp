#include "game/modes/GameScreenTraceFields.h"

#include "engine/core/TraceRegistry.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/modes/GUIManagerUGUI.h"
#include "game/modes/GameOverMenu.h"
#include "game/progress/Money.h"

namespace game {

void RegisterGameScreenTraceFields() {
    engine::TraceRegistry::Register<GameUIController>("GameUIController")
        .Field("screenState",
               [](const GameUIController& hud) { return ScreenStateName(hud.screenState()); });

    using M = GUIManagerUGUI;
    engine::TraceRegistry::Register<M>("GUIManagerUGUI")
        .Field("isDeadModeStarted", [](const M& m) { return m.isDeadModeStarted; })
        .Field("TotalMoney", [](const M&) { return money::Balance(); })
        .Field("CurScore", [](const M&) { return keys::CurScore.Get(); })
        .Field("Distance", [](const M&) { return keys::Distance.Get(); })
        .Field("OppositeDirTime", [](const M&) { return keys::OppositeDirTime.Get(); })
        .Field("CloseOvertakes", [](const M&) { return keys::CloseOvertakes.Get(); })
        .Field("PolicePursuitTime", [](const M&) { return keys::PolicePursuitTime.Get(); });

    using G = GameOverMenu;
    engine::TraceRegistry::Register<G>("GameOverMenu")
        .Field("totalMoney", [](const G& g) { return g.totalMoney; })
        .Field("distanceMoney", [](const G& g) { return g.distanceMoney; })
        .Field("oppositeDirectionTimeMoney",
               [](const G& g) { return g.oppositeDirectionTimeMoney; })
        .Field("closeOvertakesMoney", [](const G& g) { return g.closeOvertakesMoney; })
        .Field("policePursuitTimeMoney", [](const G& g) { return g.policePursuitTimeMoney; })
        .Field("countedMoney", [](const G& g) { return g.countedMoney; })
        .Field("allowCountMoney", [](const G& g) { return g.allowCountMoney; })
        .Field("isEarnedMoneySaved", [](const G& g) { return g.isEarnedMoneySaved; })
        .Field("isRideContinued", [](const G& g) { return g.isRideContinued; });
}

}  // namespace game
