#include "game/world/WorldTraceFields.h"

#include <array>

#include "engine/core/TraceRegistry.h"
#include "game/world/CurveManager.h"
#include "game/world/WorldManager.h"

namespace game {

void RegisterWorldTraceFields() {
    engine::TraceRegistry::Register<WorldManager>("WorldManager")
        .Field("currentWorld", [](const WorldManager& w) { return w.currentWorld; })
        .Field("Trackcount", [](const WorldManager& w) { return w.Trackcount; })
        .Field("Tracklength", [](const WorldManager& w) { return w.Tracklength; })
        .Field("activeSegments", [](const WorldManager& w) { return w.ActiveSegmentCount(); })
        .Field("activeObstacles", [](const WorldManager& w) { return w.ActiveObstacleCount(); })
        .Field("roadAhead", [](const WorldManager& w) { return w.RoadAhead(); });
    engine::TraceRegistry::Register<CurveManager>("CurveManager")
        .Field("_QOffset",
               [](const CurveManager& c) {
                   const glm::vec4& q = c.currentOffset;
                   return std::array<float, 4>{q.x, q.y, q.z, q.w};
               })
        .Field("_Dist", [](const CurveManager& c) { return c.Distance; });
}

}  // namespace game
