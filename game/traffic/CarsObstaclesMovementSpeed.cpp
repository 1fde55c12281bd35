// Speed control of a traffic car: following the rider or the car ahead, cruising, and the
// random drift of its cruising speed.

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarsObstaclesMovement.h"

namespace game {

namespace {
// How fast a car eases towards its cruising speed or the rider's pace (per second).
constexpr float kEaseRate = 0.5f;
// Below this displayed speed the rider counts as crawling, and cars ahead wait for it.
constexpr float kCrawlSpeedMetric = 40.0f;
}  // namespace

void CarsObstaclesMovement::BrakeSystem() {
    const float dt = engine::Time::deltaTime();
    if (bikeCollisionDanger) {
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

float CarsObstaclesMovement::SpeedBehindCar(float dt) {
    if (nearestCarDistnce <= kStopDistance) return 0.0f;
    const float target = nearestCarDistnce <= kFollowDistance    ? targetSpeed
                         : nearestCarDistnce <= kCautionDistance ? 0.8f * maxSpeed
                                                                 : maxSpeed;
    return engine::math::SmoothDamp(curSpeed, target, curVel, 5.0f * dt,
                                    std::numeric_limits<float>::infinity(), dt);
}

float CarsObstaclesMovement::CruisingTarget() const {
    if (oppositeDirCar || playerControls->curSpeedMetric >= kCrawlSpeedMetric) return maxSpeed;
    // A car far ahead of a crawling rider waits for it, but one out of sight goes its way.
    const float distance = glm::distance(carSkin->transform().position(), bikeSkin_T->position());
    if (distance <= 250.0f) return maxSpeed;
    if (distance <= 350.0f) return 0.8f * maxSpeed;
    if (distance <= 500.0f) return 0.6f * maxSpeed;
    return maxSpeed;
}

void CarsObstaclesMovement::RandomSpeedChanges() {
    const float now = engine::Time::fixedTime();
    if (now <= speedChangesNextIterTime) return;
    maxSpeed = std::max(std::min(maxSpeed * engine::Random::Range(0.8f, 1.2f), kMaxRandomSpeed),
                        kMinRandomSpeed);
    speedChangesNextIterTime = now + speedChangesDelay;
}

}  // namespace game
