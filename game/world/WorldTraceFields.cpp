#include "game/world/WorldTraceFields.h"

#include "engine/core/TraceRegistry.h"
#include "game/world/WorldManager.h"

namespace game {

void RegisterWorldTraceFields() {
    engine::TraceRegistry::Register<WorldManager>("WorldManager")
        .Field("currentWorld", [](const WorldManager& w) { return w.currentWorld; })
        .Field("Trackcount", [](const WorldManager& w) { return w.Trackcount; })
        .Field("Tracklength", [](const WorldManager& w) { return w.Tracklength; })
        .Field("activeSegments", [](const WorldManager& w) { return w.ActiveSegmentCount(); });
}

}  // namespace game
