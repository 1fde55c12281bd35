#include "game/traffic/PoliceTraceFields.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TraceRegistry.h"
#include "game/core/GameNames.h"
#include "game/traffic/CarPoolManager.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"

namespace game {

namespace {

const CarsObstaclesMovementPolice* PoliceCarOf(const CarPoolManager& pool) {
    for (const engine::GameObject* car : pool.carList) {
        if (car->name == object_name::PoliceCar)
            return car->GetComponent<CarsObstaclesMovementPolice>();
    }
    return nullptr;
}

}  // namespace

void RegisterPoliceTraceFields() {
    engine::TraceRegistry::Register<CarPoolManager>("CarPoolManager")
        .Field("policeCarActive",
               [](const CarPoolManager& pool) -> nlohmann::json {
                   const CarsObstaclesMovementPolice* police = PoliceCarOf(pool);
                   if (!police) return nullptr;
                   return police->gameObject().activeInHierarchy();
               })
        .Field("policeCarDistance", [](const CarPoolManager& pool) -> nlohmann::json {
            const CarsObstaclesMovementPolice* police = PoliceCarOf(pool);
            if (!police) return nullptr;
            return police->pursuiteDistance;
        });
}

}  // namespace game
