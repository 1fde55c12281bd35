#pragma once
// The steps a traffic car and the police car drive by alike: finding the rider, a lane-change
// attempt and its sideways motion, the headlight flashes that warn the rider, and the blink
// of a turn light.
// Car is the driver (CarsObstaclesMovement or CarsObstaclesMovementPolice); the steps work
// on the fields the two share, named alike.

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/LaneChange.h"
#include "game/traffic/TrafficLanes.h"

namespace game::driving {

/// The look-at point's local z while driving straight, and while leading a lane change.
inline constexpr float kLookAheadZ = 200.0f;
inline constexpr float kTurnLookAheadZ = 100.0f;
/// Speed at which the sideways step equals turningSpeed (units/s).
inline constexpr float kTurnReferenceSpeed = 65.0f;

/// Keeps the speeds the template gave the car, which it gets back each time it is switched on.
template <class Car>
void KeepTemplateSpeeds(Car& car) {
    car.maxSpeedAtStart = car.maxSpeed;
    car.targetSpeedAtStart = car.targetSpeed;
    car.curSpeedAtStart = car.curSpeed;
}

/// Finds the rider and the bike's body the car drives around; the first lane change is due
/// 2 to 15 s later.
template <class Car>
void FindRider(Car& car) {
    car.player = &engine::FindRequired(car, object_name::Player);
    car.playerControls = &engine::GetRequiredComponent<PlayerControls>(car, *car.player);
    car.bikeSkin_T =
        &engine::FindRequiredChild(car, car.player->transform(), child_name::BikeSkinPath);
    car.nextTryToTurnTime = engine::Time::time() + engine::Random::Range(2.0f, 15.0f);
}

/// A lane-change attempt by the table of LaneChange.h: the move starts when its side is
/// clear, and the next attempt is due after the row's delay either way.
template <class Car>
void TryToTurn(Car& car, int modeIndex, bool oppositeDirCar) {
    const int lane = LaneIndexOf(car.trafficLanes, car.transform().localPosition().x);
    const std::optional<LaneChange> move = ChooseLaneChange(modeIndex, oppositeDirCar, lane);
    if (!move) return;
    car.turnLeft = move->left;
    car.turnRight = !move->left;
    const auto& side =
        move->consultLeftTrigger ? *car.envirCollTrigForTurns_L : *car.envirCollTrigForTurns_R;
    if (side.CheckObstclesForTurn()) {
        car.allowTurn = false;
    } else {
        // The move starts from the lane just read from x rather than from curTrafficLane: a
        // car placed moments ago, whose scheduled lane reading has not run yet, would aim
        // from its previous ride's lane, possibly past the road's edge.
        const int target = lane + (move->left ? 1 : -1);
        car.curXpos = car.trafficLanes[static_cast<size_t>(lane)];
        car.targetXpos = car.trafficLanes[static_cast<size_t>(target)];
        car.allowTurn = true;
        car.curTrafficLane = target;
    }
    car.nextTryToTurnTime = engine::Time::time() + move->delayFactor * car.nextTryToTurnDelay;
}

/// The lane change is over: the car on the target lane, looking straight ahead again.
template <class Car>
void EndLaneChange(Car& car) {
    const glm::vec3 at = car.transform().localPosition();
    car.transform().SetLocalPosition({car.targetXpos, at.y, at.z});
    car.tempT->SetLocalPosition({0.0f, 0.0f, kLookAheadZ});
    car.allowTurn = car.turnLeft = car.turnRight = false;
}

/// One physics step of the sideways motion of a lane change.
template <class Car>
void MoveTowardsTargetLane(Car& car) {
    if (!car.allowTurn) {
        car.turnLeft = car.turnRight = false;
        return;
    }
    const bool movingLeft = car.turnLeft && car.curXpos < car.targetXpos;
    const bool movingRight = car.turnRight && car.curXpos > car.targetXpos;
    if (!movingLeft && !movingRight) {
        EndLaneChange(car);
        return;
    }
    // A fixed step per physics step, growing with the car's speed.
    const float step = car.turningSpeed * car.curSpeed / kTurnReferenceSpeed;
    const float stepTime = engine::Time::deltaTime();
    car.curXpos += movingLeft ? step : -step;
    // The look-at point leads the car towards the new lane, never past it.
    const float lookX = car.tempT->position().x;
    const glm::vec3 local = car.tempT->localPosition();
    car.tempT->SetLocalPosition({local.x, local.y, kTurnLookAheadZ});
    const float led =
        engine::math::Lerp(lookX, lookX + (movingLeft ? 1.05f : -1.05f) * step, stepTime);
    glm::vec3 look = car.tempT->position();
    look.x = movingLeft ? std::min(led, car.targetXpos) : std::max(led, car.targetXpos);
    car.tempT->SetPosition(look);
    const glm::vec3 at = car.transform().localPosition();
    car.transform().SetLocalPosition({car.curXpos, at.y, at.z});
}

/// While the rider is right in front: on, off, on, off, on, then the headlights stay on.
template <class Car>
void BlinkByFrontLights(Car& car) {
    if (!car.bikeCollisionDanger) {
        car.frontLights_GO->SetActive(false);
        car.lightsBlicknextIterTime = 0.0f;
        car.blickCount = 0;
        return;
    }
    const float now = engine::Time::time();
    if (now <= car.lightsBlicknextIterTime) return;
    if (!car.frontLights_GO->activeSelf()) {
        car.frontLights_GO->SetActive(true);
        ++car.blickCount;
    } else if (car.blickCount <= 2) {
        car.frontLights_GO->SetActive(false);
    }
    car.lightsBlicknextIterTime = now + car.lightsBlickDelay;
}

/// The light of a move blinks while the move's flag is set and is dark otherwise; the two
/// directions share the phase and the timer (physics clock).
template <class Car>
void BlinkTurnLight(Car& car, bool moving, engine::GameObject& light) {
    if (!moving) {
        light.SetActive(false);
        return;
    }
    const float now = engine::Time::fixedTime();
    if (now < car.turnLightsNextIterationTime) return;
    car.turnLigtsOn = !car.turnLigtsOn;
    light.SetActive(car.turnLigtsOn);
    car.turnLightsNextIterationTime = now + car.turnLightsDelay;
}

}  // namespace game::driving
