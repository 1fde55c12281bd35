#include "game/traffic/CarsObstaclesMovementPolice.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarDrivingSteps.h"
#include "game/traffic/CarFrontCollTrigerPolice.h"
#include "game/traffic/EnvirCollTrigForTurnsPolice.h"
#include "game/traffic/TrafficMode.h"

namespace game {

void CarsObstaclesMovementPolice::Awake() {
    driving::KeepTemplateSpeeds(*this);
}

void CarsObstaclesMovementPolice::OnEnable() {
    nextTryToTurnTime = engine::Time::time() + engine::Random::Range(10.0f, 20.0f);
    Invoke(&CarsObstaclesMovementPolice::GetCurLane, 2.0f);
    RestoreTemplateState();
}

void CarsObstaclesMovementPolice::Start() {
    StartRoutine(FindRiderThenLane());
}

engine::Routine CarsObstaclesMovementPolice::FindRiderThenLane() {
    driving::FindRider(*this);
    co_await engine::Wait{2.0f};
    GetCurLane();
}

void CarsObstaclesMovementPolice::Update() {
    if (Pursuit()) {
        if (RiderPlaying())
            pursuiteDistance =
                glm::distance(carSkin->transform().position(), bikeSkin_T->position());
    } else if (RiderPlaying() && engine::Time::time() >= nextTryToTurnTime && !allowTurn) {
        // The police car changes lanes by the one-way rules in every mode.
        driving::TryToTurn(*this, kOneWayModeIndex, false);
    }
    BlinkByFrontLights();
    BrakeSystem();
    // Only a crash stops it; in a pause the frame time is 0 all the same.
    if (!playerControls->dead)
        transform().Translate({0.0f, 0.0f, curSpeed * engine::Time::deltaTime()});
}

void CarsObstaclesMovementPolice::LateUpdate() {
    RandomSpeedChanges();
}

void CarsObstaclesMovementPolice::FixedUpdate() {
    if (!RiderPlaying()) return;
    if (Pursuit()) {
        Chase();
        return;
    }
    driving::MoveTowardsTargetLane(*this);
    carSkin->transform().LookAt(tempT->position());
    TurnLightsBlinking();
}

void CarsObstaclesMovementPolice::OnDisable() {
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
    // A chase leaves the look-at point on the rider's line; the next ride looks ahead again.
    tempT->SetLocalPosition({0.0f, 0.0f, driving::kLookAheadZ});
}

void CarsObstaclesMovementPolice::RestoreTemplateState() {
    myCollider->SetEnabled(true);
    carSkin->SetActive(true);
    needBrake = false;
    maxSpeed = maxSpeedAtStart;
    targetSpeed = targetSpeedAtStart;
    curSpeed = curSpeedAtStart;
}

void CarsObstaclesMovementPolice::GetCurLane() {
    const int lane = LaneIndexOf(trafficLanes, transform().localPosition().x);
    if (lane >= 0) curTrafficLane = lane;
    curXpos = GetCurXpos();
}

float CarsObstaclesMovementPolice::GetCurXpos() const {
    return transform().localPosition().x;
}

bool CarsObstaclesMovementPolice::RiderPlaying() const {
    return playerControls->CurrentGameState == GameState::Playing;
}

bool CarsObstaclesMovementPolice::Pursuit() const {
    return playerControls->pursuitActive;
}

void CarsObstaclesMovementPolice::SetBrakeLights(bool on) {
    lightsRear_GO->SetActive(on);
    shaftsRear_GO->SetActive(on);
}

void CarsObstaclesMovementPolice::BlinkByFrontLights() {
    driving::BlinkByFrontLights(*this);
}

void CarsObstaclesMovementPolice::TurnLightsBlinking() {
    if (!Pursuit()) {
        driving::BlinkTurnLight(*this, turnLeft, *turningLight_L_GO);
        driving::BlinkTurnLight(*this, turnRight, *turningLight_R_GO);
        return;
    }
    // In a chase both sides flash together.
    const float now = engine::Time::fixedTime();
    if (now < turnLightsNextIterationTime) return;
    turnLigtsOn = !turnLigtsOn;
    turningLight_L_GO->SetActive(turnLigtsOn);
    turningLight_R_GO->SetActive(turnLigtsOn);
    turnLightsNextIterationTime = now + turnLightsDelay;
}

}  // namespace game
