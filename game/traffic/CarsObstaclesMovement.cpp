#include "game/traffic/CarsObstaclesMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/GameNames.h"
#include "game/ride/CheckDeathReservCollider.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarDrivingSteps.h"
#include "game/traffic/CarFrontCollTriger.h"
#include "game/traffic/EnvirCollTrigForTurns.h"
#include "game/traffic/TrafficMode.h"

namespace game {

void CarsObstaclesMovement::Awake() {
    driving::KeepTemplateSpeeds(*this);
}

void CarsObstaclesMovement::OnEnable() {
    nextTryToTurnTime = engine::Time::time() + engine::Random::Range(10.0f, 20.0f);
    Invoke(&CarsObstaclesMovement::GetCurLane, 2.0f);
    RestoreTemplateState();
}

void CarsObstaclesMovement::Start() {
    StartRoutine(FindRiderThenLane());
}

engine::Routine CarsObstaclesMovement::FindRiderThenLane() {
    driving::FindRider(*this);
    typeOfGameMode = CurrentTrafficMode();
    co_await engine::Wait{2.0f};
    GetCurLane();
}

void CarsObstaclesMovement::OnCollisionEnter(const engine::Collision& collision) {
    const auto* rider = collision.gameObject->GetComponent<PlayerControls>();
    if (!rider || gameObject().name == object_name::PoliceCar) return;
    if (rider->speed <= CheckDeathReservCollider::kCarBumpSpeedFactor * rider->minSpeed)
        ++numOfCollisions;
}

void CarsObstaclesMovement::Update() {
    if (RiderPlaying() && engine::Time::time() >= nextTryToTurnTime && !allowTurn)
        driving::TryToTurn(*this, typeOfGameMode, oppositeDirCar);
    BlinkByFrontLights();
    BrakeSystem();
    if (RiderPlaying()) transform().Translate({0.0f, 0.0f, curSpeed * engine::Time::deltaTime()});
}

void CarsObstaclesMovement::FixedUpdate() {
    if (!RiderPlaying()) return;
    driving::MoveTowardsTargetLane(*this);
    carSkin->transform().LookAt(tempT->position());
    TurnLightsBlinking();
    RandomSpeedChanges();
}

void CarsObstaclesMovement::OnDisable() {
    allowTurn = turnLeft = turnRight = false;
    frontLights_GO->SetActive(false);
    SetBrakeLights(false);
    turningLight_L_GO->SetActive(false);
    turningLight_R_GO->SetActive(false);
    bikeCollisionDanger = false;
    blickCount = 0;
    carFrontCollTriger->triggeredCars.clear();
    envirCollTrigForTurns_L->triggeredCars.clear();
    envirCollTrigForTurns_R->triggeredCars.clear();
    RestoreTemplateState();
    carSkin->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CarsObstaclesMovement::RestoreTemplateState() {
    numOfCollisions = 0;
    myCollider->SetEnabled(true);
    carSkin->SetActive(true);
    needBrake = false;
    maxSpeed = maxSpeedAtStart;
    targetSpeed = targetSpeedAtStart;
    curSpeed = curSpeedAtStart;
}

void CarsObstaclesMovement::GetCurLane() {
    const int lane = LaneIndexOf(trafficLanes, transform().localPosition().x);
    if (lane >= 0) curTrafficLane = lane;
}

bool CarsObstaclesMovement::RiderPlaying() const {
    return playerControls->CurrentGameState == GameState::Playing;
}

}  // namespace game
