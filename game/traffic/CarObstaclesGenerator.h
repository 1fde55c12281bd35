#pragma once
// The traffic spawn zone: a trigger volume carried ahead of the rider. Whenever no car is
// inside it and the rider is going faster than 1.1 x its minimum speed, it takes an idle car
// from the pool and puts it into a random lane at the zone's place along the road, one car
// per frame at most. A new car is thus placed only once the one before has left the zone,
// so the zone's length along the road sets the spacing of the traffic; the zone is
// shortened in three steps as the ridden distance grows.
//
// In the two-way mode lanes 2 and 3 carry oncoming cars, and while fewer cars are counted
// there than in lanes 0 and 1 new cars go only to the oncoming lanes; the deactivation zones
// lower the counts as cars leave.
//
// A ride does not start on an empty road: when prefillSpacing is set, the first frame of the
// ride places cars all the way from prefillFrom ahead of the rider to the zone, about
// prefillSpacing apart, as the zone would have placed them had the ride been going on.

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/traffic/TrafficLanes.h"

namespace engine {
class GameObject;
}

namespace game {

class CarPoolManager;
class PlayerControls;

class CarObstaclesGenerator : public engine::Component {
  public:
    /// Ridden distances at which the zone steps down to the next shorter scale.
    static constexpr float kBand1Distance = 4000.0f;
    static constexpr float kBand2Distance = 6000.0f;
    static constexpr float kBand3Distance = 10000.0f;

    CarPoolManager* poolManager = nullptr;     ///< found by name "PoolManager" at start
    PlayerControls* playerControls = nullptr;  ///< the rider
    /// Cars whose contact with the zone has begun and not ended (a car may be listed twice).
    std::vector<engine::GameObject*> carsInsideList;
    TrafficLanes trafficLanes{};
    int typeOfGameMode = 1;            ///< mode index, read at start
    int rearLanesCarsCount = 0;        ///< two-way: cars placed in lanes 2 and 3, not yet removed
    int sameDirLanesCarsCount = 0;     ///< two-way: cars placed in lanes 0 and 1, not yet removed
    glm::vec3 colScale_1Diffic{1.0f};  ///< zone scale beyond kBand1Distance
    glm::vec3 colScale_2Diffic{1.0f};  ///< beyond kBand2Distance
    glm::vec3 colScale_3Diffic{1.0f};  ///< beyond kBand3Distance
    bool isItTimeTrialMode = false;    ///< the time trial keeps the scene's zone for the whole ride
    float prefillFrom = 0.0f;     ///< the nearest car placed at the start, units ahead of the rider
    float prefillSpacing = 0.0f;  ///< between the cars placed at the start, units; 0: none

    /// Finds the pool, reads the mode and derives the three band scales from the zone's own.
    void Start() override;
    /// The spawn step, after the frame's updates.
    void LateUpdate() override;
    /// Shortens the zone with the ridden distance.
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Along-the-road distance from the rider to the nearest active car ahead of it whose
    /// nearest lane is the rider's; empty when there is none.
    std::optional<float> NearestCarAheadInRiderLane() const;
    /// Active cars ahead of the rider in any lane, up to where new cars appear (the zone's
    /// centre): the traffic in view.
    int CarsAhead() const;

  private:
    /// The first idle clone of the entry; nullptr when all of them are on the road.
    engine::GameObject* IdleCarOf(int entry) const;
    /// An idle car of a random entry into a random lane at world z; false when that entry
    /// has none idle.
    bool PlaceRandomCar(float z);
    void PlaceCar(engine::GameObject& car, int lane, float z);
    void FillRoadAhead();

    bool roadFilled_ = false;
};

}  // namespace game
