#include "game/traffic/CarObstaclesGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarPoolManager.h"
#include "game/traffic/TrafficMode.h"

namespace game {

namespace {
// Enough room that entering cars never grow the list during a ride.
constexpr size_t kInsideListCapacity = 16;
}  // namespace

void CarObstaclesGenerator::Start() {
    poolManager = &engine::FindRequiredComponent<CarPoolManager>(*this, object_name::PoolManager);
    typeOfGameMode = CurrentTrafficMode();
    carsInsideList.reserve(kInsideListCapacity);
    if (typeOfGameMode == kTimeTrialModeIndex) {
        isItTimeTrialMode = true;
        return;
    }
    const glm::vec3 scale = transform().localScale();
    colScale_1Diffic = {scale.x, scale.y, 0.8f};
    colScale_2Diffic = {scale.x, scale.y, 0.6f};
    colScale_3Diffic = {scale.x, scale.y, 0.4f};
}

void CarObstaclesGenerator::LateUpdate() {
    if (playerControls->CurrentGameState != GameState::Playing) return;
    // A pool left with no templates (only the police car's, outside the pursuit) has nothing
    // to place.
    if (poolManager->obstacles.empty()) return;
    if (!roadFilled_) FillRoadAhead();
    if (!(playerControls->speed > 1.1f * playerControls->minSpeed) || !carsInsideList.empty())
        return;
    PlaceRandomCar(transform().position().z);
}

void CarObstaclesGenerator::FillRoadAhead() {
    roadFilled_ = true;
    if (prefillSpacing <= 0.0f) return;
    const float riderZ = playerControls->transform().position().z;
    const float zoneZ = transform().position().z;
    const float toZone = std::abs(zoneZ - riderZ);
    const float along = zoneZ < riderZ ? -1.0f : 1.0f;
    // Up to half a spacing either way, so the cars do not stand in ranks.
    const float jitter = prefillSpacing * 0.5f;
    for (float ahead = prefillFrom; ahead < toZone - prefillSpacing; ahead += prefillSpacing)
        PlaceRandomCar(riderZ + along * (ahead + engine::Random::Range(0.0f, jitter)));
}

bool CarObstaclesGenerator::PlaceRandomCar(float z) {
    const bool twoWay = typeOfGameMode == kTwoWayModeIndex;
    const int lowestLane = twoWay && rearLanesCarsCount < sameDirLanesCarsCount ? 2 : 0;
    const int lane = engine::Random::Range(lowestLane, 4);
    const int entry = engine::Random::Range(0, static_cast<int>(poolManager->obstacles.size()));
    engine::GameObject* car = IdleCarOf(entry);
    if (!car) return false;
    PlaceCar(*car, lane, z);
    if (twoWay) {
        if (lane < 2)
            ++sameDirLanesCarsCount;
        else
            ++rearLanesCarsCount;
    }
    return true;
}

void CarObstaclesGenerator::FixedUpdate() {
    if (isItTimeTrialMode) return;
    const float distance = playerControls->Distance;
    if (distance <= kBand1Distance) return;
    const glm::vec3& band = distance <= kBand2Distance   ? colScale_1Diffic
                            : distance <= kBand3Distance ? colScale_2Diffic
                                                         : colScale_3Diffic;
    if (transform().localScale() != band) transform().SetLocalScale(band);
}

void CarObstaclesGenerator::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(tag::Car)) carsInsideList.push_back(&other.gameObject());
}

void CarObstaclesGenerator::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(tag::Car)) return;
    const auto found = std::find(carsInsideList.begin(), carsInsideList.end(), &other.gameObject());
    if (found != carsInsideList.end()) carsInsideList.erase(found);
}

std::optional<float> CarObstaclesGenerator::NearestCarAheadInRiderLane() const {
    if (!poolManager) return std::nullopt;  // traced before the zone's first frame
    const glm::vec3 rider = playerControls->transform().position();
    const int riderLane = NearestLane(trafficLanes, rider.x);
    std::optional<float> nearest;
    for (const engine::GameObject* car : poolManager->carList) {
        if (!car->activeInHierarchy()) continue;
        const glm::vec3 position = car->transform().position();
        // The rider travels along -z, so a car ahead has the smaller z.
        const float ahead = rider.z - position.z;
        if (ahead <= 0.0f || NearestLane(trafficLanes, position.x) != riderLane) continue;
        if (!nearest || ahead < *nearest) nearest = ahead;
    }
    return nearest;
}

int CarObstaclesGenerator::CarsAhead() const {
    if (!poolManager) return 0;  // traced before the zone's first frame
    const float rider = playerControls->transform().position().z;
    const float zone = rider - transform().position().z;
    int count = 0;
    for (const engine::GameObject* car : poolManager->carList) {
        const float ahead = rider - car->transform().position().z;
        if (car->activeInHierarchy() && ahead > 0.0f && ahead < zone) ++count;
    }
    return count;
}

engine::GameObject* CarObstaclesGenerator::IdleCarOf(int entry) const {
    for (engine::GameObject* car : poolManager->obstacles[static_cast<size_t>(entry)].pool) {
        if (!car->activeSelf()) return car;
    }
    return nullptr;
}

void CarObstaclesGenerator::PlaceCar(engine::GameObject& car, int lane, float z) {
    engine::Transform& t = car.transform();
    t.SetPosition({trafficLanes[static_cast<size_t>(lane)], t.position().y, z});
    // Cars drive along their own +z: turned round, they go the rider's way (-z).
    const bool oncoming = typeOfGameMode == kTwoWayModeIndex && lane >= 2;
    t.SetRotation(poolManager->transform().rotation() *
                  engine::math::AngleAxis(oncoming ? 0.0f : 180.0f, {0.0f, 1.0f, 0.0f}));
    car.SetActive(true);
}

}  // namespace game
