#include "game/modes/ScoreTraceFields.h"

#include "engine/core/TraceRegistry.h"
#include "game/modes/PlayerScoreUGUI.h"

namespace game {

void RegisterScoreTraceFields() {
    using S = PlayerScoreUGUI;
    engine::TraceRegistry::Register<S>("PlayerScoreUGUI")
        .Field("CurrentPlayerScore", [](const S& s) { return s.CurrentPlayerScore; })
        .Field("multiplier_k", [](const S& s) { return s.multiplier_k; })
        .Field("Distance", [](const S& s) { return s.Distance; })
        .Field("oppositeDirectionTime", [](const S& s) { return s.oppositeDirectionTime; });
}

}  // namespace game
