#include "game/content/cars/TrafficRig.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/cars/TrafficCars.h"
#include "game/content/cars/TrafficLayout.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarObstaclesDeactivator.h"
#include "game/traffic/CarObstaclesGenerator.h"
#include "game/traffic/CarPoolManager.h"
#include "game/traffic/TrafficMode.h"

namespace game {

namespace {

template <class T>
T* Zone(const char* name, engine::GameObject& rider, glm::vec3 localPosition, glm::vec3 size) {
    engine::GameObject* zone = engine::GameObject::Create(name, &rider.transform());
    zone->layer = kTrafficTriggerLayer;
    zone->transform().SetLocalPosition(localPosition);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(size);
    return zone->AddComponent<T>();
}

void FillPool(CarPoolManager& pool, const TrafficLanes& lanes, const engine::Prefab& pursuitCar) {
    const int mode = CurrentTrafficMode();
    const bool twoWay = mode == kTwoWayModeIndex;
    const int clones = twoWay ? kTwoWayClonesPerTemplate : kOneWayClonesPerTemplate;
    auto addTemplates = [&](bool oncoming) {
        for (engine::Prefab& car : TrafficCarTemplates(lanes, oncoming))
            pool.obstacles.push_back({std::move(car), {}, clones});
    };
    addTemplates(false);
    if (twoWay) addTemplates(true);
    if (mode != kPolicePursuitModeIndex || pursuitCar)
        pool.obstacles.push_back({pursuitCar, {}, 1});
}

}  // namespace

engine::GameObject* BuildCarPool(const TrafficLanes& lanes, const engine::Prefab& pursuitCar,
                                 engine::Transform* parent) {
    // Built as a template so that the pool reads its entries only once they are all there.
    const engine::Prefab poolTemplate{
        std::string(object_name::PoolManager), [&lanes, &pursuitCar](engine::Transform* under) {
            engine::GameObject* object =
                engine::GameObject::Create(std::string(object_name::PoolManager), under);
            FillPool(*object->AddComponent<CarPoolManager>(), lanes, pursuitCar);
            return object;
        }};
    return engine::Instantiate(poolTemplate, parent);
}

TrafficZones AttachTrafficZones(engine::GameObject& rider, const TrafficLanes& lanes) {
    auto* controls = rider.GetComponent<PlayerControls>();
    TrafficZones zones;
    zones.spawner =
        Zone<CarObstaclesGenerator>("CarSpawnZone", rider, kSpawnZoneCenter, kSpawnZoneSize);
    zones.spawner->playerControls = controls;
    zones.spawner->trafficLanes = lanes;
    zones.spawner->prefillFrom = kStartTrafficFrom;
    zones.spawner->prefillSpacing = kStartTrafficSpacing;
    zones.front = Zone<CarObstaclesDeactivator>("CarDeactivatorFront", rider,
                                                kFrontDeactivatorCenter, kDeactivatorSize);
    zones.rear = Zone<CarObstaclesDeactivator>("CarDeactivatorRear", rider, kRearDeactivatorCenter,
                                               kDeactivatorSize);
    zones.rear->isItRearDeactivator = true;
    for (CarObstaclesDeactivator* zone : {zones.front, zones.rear}) {
        zone->carObstaclesGenerator = zones.spawner;
        zone->playerControls = controls;
    }
    return zones;
}

}  // namespace game
