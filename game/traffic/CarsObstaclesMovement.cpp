#include "game/traffic/CarsObstaclesMovement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/GameNames.h"
#include "game/ride/CheckDeathReservCollider.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarFrontCollTriger.h"
#include "game/traffic/EnvirCollTrigForTurns.h"
#include "game/traffic/LaneChange.h"
#include "game/traffic/TrafficMode.h"

namespace game {

namespace {
// The look-at point's local z while driving straight, and while leading a lane change.
constexpr float kLookAheadZ = 200.0f;
constexpr float kTurnLookAheadZ = 100.0f;
// Speed at which the sideways step equals turningSpeed (units/s).
constexpr float kTurnReferenceSpeed = 65.0f;
}  // namespace

void CarsObstaclesMovement::Awake() {
    maxSpeedAtStart = maxSpeed;
    targetSpeedAtStart = targetSpeed;
    curSpeedAtStart = curSpeed;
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
    player = &engine::FindRequired(*this, object_name::Player);
    playerControls = &engine::GetRequiredComponent<PlayerControls>(*this, *player);
    bikeSkin_T = &engine::FindRequiredChild(*this, player->transform(), child_name::BikeSkinPath);
    nextTryToTurnTime = engine::Time::time() + engine::Random::Range(2.0f, 15.0f);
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
    if (RiderPlaying() && engine::Time::time() >= nextTryToTurnTime && !allowTurn) TryToTurn();
    BlinkByFrontLights();
    BrakeSystem();
    if (RiderPlaying()) transform().Translate({0.0f, 0.0f, curSpeed * engine::Time::deltaTime()});
}

void CarsObstaclesMovement::FixedUpdate() {
    if (!RiderPlaying()) return;
    MoveTowardsTargetLane();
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

void CarsObstaclesMovement::TryToTurn() {
    const int lane = LaneIndexOf(trafficLanes, transform().localPosition().x);
    const std::optional<LaneChange> move = ChooseLaneChange(typeOfGameMode, oppositeDirCar, lane);
    if (!move) return;
    turnLeft = move->left;
    turnRight = !move->left;
    const EnvirCollTrigForTurns& side =
        move->consultLeftTrigger ? *envirCollTrigForTurns_L : *envirCollTrigForTurns_R;
    if (side.CheckObstclesForTurn()) {
        allowTurn = false;
    } else {
        // The move starts from the lane just read from x rather than from curTrafficLane: a
        // car placed moments ago, whose scheduled lane reading has not run yet, would aim
        // from its previous ride's lane, possibly past the road's edge.
        const int target = lane + (move->left ? 1 : -1);
        curXpos = trafficLanes[static_cast<size_t>(lane)];
        targetXpos = trafficLanes[static_cast<size_t>(target)];
        allowTurn = true;
        curTrafficLane = target;
    }
    nextTryToTurnTime = engine::Time::time() + move->delayFactor * nextTryToTurnDelay;
}

void CarsObstaclesMovement::MoveTowardsTargetLane() {
    if (!allowTurn) {
        turnLeft = turnRight = false;
        return;
    }
    const bool movingLeft = turnLeft && curXpos < targetXpos;
    const bool movingRight = turnRight && curXpos > targetXpos;
    if (!movingLeft && !movingRight) {
        EndLaneChange();
        return;
    }
    // A fixed step per physics step, growing with the car's speed.
    const float step = turningSpeed * curSpeed / kTurnReferenceSpeed;
    const float stepTime = engine::Time::deltaTime();
    curXpos += movingLeft ? step : -step;
    // The look-at point leads the car towards the new lane, never past it.
    const float lookX = tempT->position().x;
    const glm::vec3 local = tempT->localPosition();
    tempT->SetLocalPosition({local.x, local.y, kTurnLookAheadZ});
    const float led =
        engine::math::Lerp(lookX, lookX + (movingLeft ? 1.05f : -1.05f) * step, stepTime);
    glm::vec3 look = tempT->position();
    look.x = movingLeft ? std::min(led, targetXpos) : std::max(led, targetXpos);
    tempT->SetPosition(look);
    const glm::vec3 car = transform().localPosition();
    transform().SetLocalPosition({curXpos, car.y, car.z});
}

void CarsObstaclesMovement::EndLaneChange() {
    const glm::vec3 car = transform().localPosition();
    transform().SetLocalPosition({targetXpos, car.y, car.z});
    tempT->SetLocalPosition({0.0f, 0.0f, kLookAheadZ});
    allowTurn = turnLeft = turnRight = false;
}

}  // namespace game
