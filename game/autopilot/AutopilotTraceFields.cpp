#include "game/autopilot/AutopilotTraceFields.h"

#include "engine/core/TraceRegistry.h"
#include "game/autopilot/Autopilot.h"

namespace game {

namespace {

const char* PedalName(Pedal pedal) {
    switch (pedal) {
        case Pedal::Throttle:
            return "Throttle";
        case Pedal::Coast:
            return "Coast";
        case Pedal::Brake:
            return "Brake";
    }
    return "Throttle";
}

}  // namespace

void RegisterAutopilotTraceFields() {
    using A = Autopilot;
    engine::TraceRegistry::Register<A>("Autopilot")
        .Field("lane", [](const A& a) { return a.choice.lane; })
        .Field("targetX", [](const A& a) { return a.choice.targetX; })
        .Field("pedal", [](const A& a) { return PedalName(a.choice.pedal); })
        .Field("laneFreeRoad", [](const A& a) { return a.choice.laneFreeRoad; });
}

}  // namespace game
