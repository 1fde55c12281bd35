#include "game/modes/ModeTraceFields.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TraceRegistry.h"
#include "game/core/GameNames.h"
#include "game/hud/GameUIController.h"
#include "game/modes/GameTutorialsController.h"
#include "game/modes/TimeTrialController.h"
#include "game/modes/TimeTrialSplits.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

TutorialState TutorialNow() {
    // The trace looks the panel up: a hidden panel is not found, which is its state.
    const engine::GameObject* panel = engine::GameObject::Find(object_name::TutorialPanel);
    const auto* tutorial = panel ? panel->GetComponent<GameTutorialsController>() : nullptr;
    return tutorial ? tutorial->state() : TutorialState::Hidden;
}

}  // namespace

void RegisterModeTraceFields() {
    engine::TraceRegistry::Register<PlayerControls>("PlayerControls")
        .Field("pursuitActive", [](const PlayerControls& p) { return p.pursuitActive; });
    engine::TraceRegistry::Register<GameUIController>("GameUIController")
        .Field("tutorial",
               [](const GameUIController&) { return TutorialStateName(TutorialNow()); });

    using T = TimeTrialController;
    engine::TraceRegistry::Register<T>("TimeTrialController")
        .Field("timeToNextCheckpoint", [](const T& t) { return t.timeToNextCheckpoint; })
        .Field("nextCheckpoint", [](const T& t) { return t.nextCheckpoint(); })
        .Field("result",
               [](const T& t) {
                   return t.result().empty() ? nlohmann::json(nullptr) : nlohmann::json(t.result());
               })
        .Field("allowCountTime", [](const T& t) { return t.allowCountTime; })
        .Field("elapsed", [](const T& t) { return t.elapsed(); });

    using S = TimeTrialSplits;
    engine::TraceRegistry::Register<S>("TimeTrialSplits")
        .Field("hasBestRun", [](const S& s) { return s.bestRun().has_value(); })
        .Field("lastSplit",
               [](const S& s) {
                   return s.lastSplit() ? nlohmann::json(*s.lastSplit()) : nlohmann::json(nullptr);
               })
        .Field("ghostShown",
               [](const S& s) { return s.ghost() != nullptr && s.ghost()->activeSelf(); });
}

}  // namespace game
