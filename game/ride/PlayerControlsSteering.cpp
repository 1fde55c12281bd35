// Tilt steering: the sideways tilt moves the bike across the road, faster at higher
// speed, between limits measured from the border walls; a car or wall touching one side
// lets the bike move only away from it, and a drift holds the lateral position. The bike
// body and the handlebar lean with the tilt.

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

/// Tilt gain at the lowest speed and what the speed cap adds to it.
constexpr float kTiltGainAtMinSpeed = 0.65f;
constexpr float kTiltGainRange = 0.75f;
/// Share of the raw tilt, unscaled by speed, in each frame's lateral move.
constexpr float kRawTiltShare = 0.02f;
constexpr float kLeanInput = 25.0f;       ///< tilt to lean
constexpr float kLeanSmoothTime = 0.15f;  ///< seconds
constexpr float kBodyYawPerLean = 0.3f;
constexpr float kBodyRollPerLean = 0.7f;
/// A drift swings the bike's tail out this far, towards the lean, at this rate (degrees/s).
constexpr float kDriftSlideDegrees = 14.0f;
constexpr float kDriftSlideRate = 40.0f;

}  // namespace

void PlayerControls::TiltSteering() {
    const float tilt = engine::Input::acceleration().x;
    if (leftCarTouch) {
        if (!isDrifted && tilt > 0.0f) TiltUpdate(tilt);
    } else if (!rightCarTouch && !isDrifted) {
        TiltUpdate(tilt);
    }
    if (rightCarTouch && !isDrifted && tilt < 0.0f) TiltUpdate(tilt);
}

void PlayerControls::TiltUpdate(float tilt) {
    const float gain =
        (speed - minSpeed) * kTiltGainRange / (tempMaxSpeed - minSpeed) + kTiltGainAtMinSpeed;
    PartialDist = engine::math::Lerp(PartialDist + gain * tilt, PartialDist + tilt, kRawTiltShare);
    // The limits are world x, and the rider's right is world -x.
    if (PartialDist < -leftvalue) PartialDist = -leftvalue;
    if (PartialDist > -rightvalue) PartialDist = -rightvalue;
    HorizontalMoveValue = PartialDist;
}

void PlayerControls::AlignToCenter() {
    engine::Transform& ref = tempref->transform();
    ref.SetPosition(Target->position());
    ref.SetLocalPosition({ref.localPosition().x, 0.0f, 0.0f});
    transform().SetPosition(ref.position() + transform().right() * HorizontalMoveValue);
}

void PlayerControls::CheckToSidesCollision() {
    const glm::vec3 origin = transform().position();
    const glm::vec3 right = transform().right();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, right, checkDist, EnemyAndWallLayer, hit) &&
        hit.collider->gameObject().CompareTag(tag::Border) && hit.distance < checkDist)
        rightvalue = hit.collider->bounds().max.x;
    if (engine::Physics::Raycast(origin, -right, checkDist, EnemyAndWallLayer, hit) &&
        hit.collider->gameObject().CompareTag(tag::Border) && hit.distance < checkDist)
        leftvalue = hit.collider->bounds().min.x;
}

void PlayerControls::Lean() {
    const float dt = engine::Time::deltaTime();
    const float tilt = engine::Input::acceleration().x;
    curSpin = engine::math::ULerp(prevInputAccel, tilt, dt);
    curSpin = engine::math::SmoothDamp(prevSpin, curSpin * kLeanInput, dampSpeed, kLeanSmoothTime,
                                       std::numeric_limits<float>::infinity(), dt);
    curSpin = std::clamp(curSpin, -maxWheelSpin, maxWheelSpin);

    const float slide =
        isDrifted ? (curSpin < 0.0f ? -kDriftSlideDegrees : kDriftSlideDegrees) : 0.0f;
    driftSlide = engine::math::MoveTowards(driftSlide, slide, kDriftSlideRate * dt);
    const glm::vec3 body = bikeT->localEulerAngles();
    bikeT->SetLocalEulerAngles(
        {body.x, curSpin * kBodyYawPerLean - 180.0f + driftSlide, prevSpin * kBodyRollPerLean});
    // The handlebar turns less the faster the bike goes.
    const glm::vec3 bar = steerWheelT->localEulerAngles();
    steerWheelT->SetLocalEulerAngles({bar.x, curSpin * minSpeed / speed, bar.z});

    prevSpin = curSpin;
    prevInputAccel = engine::Input::acceleration().x;
}

}  // namespace game
