#include "game/traffic/TrafficTraceFields.h"

#include <nlohmann/json.hpp>

#include "engine/core/TraceRegistry.h"
#include "game/traffic/CarObstaclesGenerator.h"
#include "game/traffic/CarPoolManager.h"

namespace game {

void RegisterTrafficTraceFields() {
    engine::TraceRegistry::Register<CarPoolManager>("CarPoolManager")
        .Field("activeCars", [](const CarPoolManager& pool) { return pool.ActiveCarCount(); });
    engine::TraceRegistry::Register<CarObstaclesGenerator>("CarObstaclesGenerator")
        .Field("nearestCarAhead",
               [](const CarObstaclesGenerator& spawner) {
                   const std::optional<float> distance = spawner.NearestCarAheadInRiderLane();
                   return distance ? nlohmann::json(*distance) : nlohmann::json(nullptr);
               })
        .Field("carsAhead",
               [](const CarObstaclesGenerator& spawner) { return spawner.CarsAhead(); });
}

}  // namespace game
