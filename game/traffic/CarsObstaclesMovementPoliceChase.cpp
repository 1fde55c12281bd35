// The police car's speed control and its chase: the top speed tied to the rider's, and the
// physics-step moves that bring it onto the rider's line, past the car in front of it and
// into the rider's way.

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarDrivingSteps.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"
#include "game/traffic/EnvirCollTrigForTurnsPolice.h"

namespace game {

namespace {
// How fast the car eases towards its cruising speed or the rider's pace (per second).
constexpr float kEaseRate = 0.5f;
// Below this displayed speed the rider counts as crawling, and a police car far ahead
// waits for it.
constexpr float kCrawlSpeedMetric = 40.0f;
// The random drift of the cruising speed stays within these (units/s).
constexpr float kMinRandomSpeed = 25.0f;
constexpr float kMaxRandomSpeed = 60.0f;
// Sideways steps of the chase, in turningSpeed per physics step.
constexpr float kBlockStep = 1.1f;     ///< ahead of the rider, into its way
constexpr float kOvertakeStep = 2.0f;  ///< past the car in front
constexpr float kFollowStep = 1.4f;    ///< onto the rider's line
// The chase settles this far below the rider's x, beside it rather than on it.
constexpr float kBesideRider = 4.0f;
// Closer than this behind the rider the car keeps the rider's pace.
constexpr float kTailingDistance = 17.0f;
}  // namespace

void CarsObstaclesMovementPolice::BrakeSystem() {
    const float dt = engine::Time::deltaTime();
    if (bikeCollisionDanger && !Pursuit()) {
        SetBrakeLights(true);
        curSpeed = engine::math::Lerp(curSpeed, 0.9f * playerControls->speed, dt * kEaseRate);
    } else if (needBrake) {
        SetBrakeLights(true);
        if (targetSpeed >= maxSpeed) targetSpeed = maxSpeed;
        curSpeed = SpeedBehindCar(dt);
    } else {
        SetBrakeLights(false);
        curSpeed = engine::math::Lerp(curSpeed, CruisingTarget(), dt * kEaseRate);
    }
}

float CarsObstaclesMovementPolice::SpeedBehindCar(float dt) {
    const float d = nearestCarDistnce;
    float target = maxSpeed;
    float smoothTime = 4.0f * dt;
    if (needBrakeOnPursuit && d > kBlockingGap) {
        target = playerControls->speed;
    } else if (d <= kStopDistance) {
        target = 0.0f;
        smoothTime = 2.0f * dt;
    } else if (d <= kFollowDistance) {
        target = 0.9f * targetSpeed;
    } else if (d <= kCautionDistance) {
        target = 0.8f * maxSpeed;
    }
    return engine::math::SmoothDamp(curSpeed, target, curVel, smoothTime,
                                    std::numeric_limits<float>::infinity(), dt);
}

float CarsObstaclesMovementPolice::CruisingTarget() const {
    if (playerControls->curSpeedMetric >= kCrawlSpeedMetric) return maxSpeed;
    // The distance as the last pursuit left it.
    if (pursuiteDistance <= 250.0f) return maxSpeed;
    if (pursuiteDistance <= 350.0f) return 0.8f * maxSpeed;
    if (pursuiteDistance <= 500.0f) return 0.6f * maxSpeed;
    return maxSpeed;
}

void CarsObstaclesMovementPolice::RandomSpeedChanges() {
    // A pursuit ties the top speed to the rider's in every frame of it, whenever the last
    // random change was.
    if (Pursuit()) {
        PursuitTopSpeed();
        return;
    }
    const float now = engine::Time::time();
    if (now <= speedChangesNextIterTime) return;
    maxSpeed =
        std::clamp(maxSpeed * engine::Random::Range(0.8f, 1.2f), kMinRandomSpeed, kMaxRandomSpeed);
    speedChangesNextIterTime = now + speedChangesDelay;
}

void CarsObstaclesMovementPolice::PursuitTopSpeed() {
    const PlayerControls& rider = *playerControls;
    const float chased = engine::Time::time() - rider.pursuitStartTime;
    if (chased >= kFullStrengthSeconds) {
        maxSpeed = 0.9f * rider.m_Topspeed;
        return;
    }
    // The rider rides towards -z: a greater z is behind it.
    const bool behindRider = carSkin->transform().position().z > bikeSkin_T->position().z;
    if (!behindRider) return;
    if (pursuiteDistance < kTailingDistance) {
        curSpeed = maxSpeed = 1.025f * std::min(rider.m_Topspeed, rider.speed);
    } else {
        maxSpeed = 2.0f * rider.m_Topspeed;
    }
}

void CarsObstaclesMovementPolice::Chase() {
    const glm::vec3 bike = bikeSkin_T->position();
    const glm::vec3 body = carSkin->transform().position();
    const float s = turningSpeed;
    const bool leftBusy = envirCollTrigForTurns_L->CheckObstclesForTurn();
    const bool rightBusy = envirCollTrigForTurns_R->CheckObstclesForTurn();
    if (body.z <= bike.z - kAheadOfRider) {
        // Ahead of the rider: back to its speed, and into its way.
        needBrake = needBrakeOnPursuit = true;
        if (body.x < bike.x && !leftBusy) {
            curXpos += kBlockStep * s;
            Aim(bike.x);
        }
        if (body.x > bike.x && !rightBusy) {
            curXpos -= kBlockStep * s;
            Aim(bike.x);
        }
    } else if (needBrake) {
        if (needBrakeOnPursuit)
            needBrakeOnPursuit = false;
        else
            Overtake(leftBusy, rightBusy, bike.x);
    } else {
        if (body.x < bike.x - kBesideRider && !leftBusy) {
            curXpos += kFollowStep * s;
            Aim(bike.x);
        } else if (body.x > bike.x && !rightBusy) {
            curXpos -= kFollowStep * s;
            Aim(bike.x);
        }
        startOvertaking = startOvertakingLeft = startOvertakingRight = false;
        needBrakeOnPursuit = false;
    }
    curXpos = std::clamp(curXpos, kChaseMinX, kChaseMaxX);
    carSkin->transform().LookAt(tempT->position());
    const glm::vec3 at = transform().localPosition();
    transform().SetLocalPosition({curXpos, at.y, at.z});
    TurnLightsBlinking();
}

void CarsObstaclesMovementPolice::Overtake(bool leftBusy, bool rightBusy, float riderX) {
    if (!startOvertaking) {
        const float x = transform().localPosition().x;
        if (!leftBusy && x < trafficLanes[3]) {
            startOvertaking = startOvertakingLeft = true;
        } else if (!rightBusy && x > trafficLanes[0]) {
            startOvertaking = startOvertakingRight = true;
        } else {
            // Boxed in: it waits behind the car.
            startOvertaking = startOvertakingLeft = startOvertakingRight = false;
            needBrakeOnPursuit = false;
            return;
        }
    }
    if (startOvertakingLeft) {
        curXpos += kOvertakeStep * turningSpeed;
        Aim(riderX);
        if (leftBusy) startOvertaking = startOvertakingLeft = false;
    } else if (startOvertakingRight) {
        curXpos -= kOvertakeStep * turningSpeed;
        Aim(riderX);
        if (rightBusy) startOvertaking = startOvertakingRight = false;
    }
    needBrakeOnPursuit = false;
}

void CarsObstaclesMovementPolice::Aim(float riderX) {
    const glm::vec3 local = tempT->localPosition();
    tempT->SetLocalPosition({local.x, local.y, driving::kLookAheadZ});
    glm::vec3 look = tempT->position();
    look.x = riderX;
    tempT->SetPosition(look);
}

}  // namespace game
