// The rider's camera: it sways and rolls with the lean, falls back as the bike pulls away
// and closes in as it slows, trembles by a thousandth of a unit about its rest height,
// keeps inside the road's width and widens its view with the speed.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

/// How far the camera falls back per unit of acceleration, and how fast it gets there.
constexpr float kFallBackPerAcceleration = 0.1f;
constexpr float kFallBackRate = 0.4f;
/// How far it closes in per unit of deceleration, and how fast.
constexpr float kCloseInPerDeceleration = 0.02f;
constexpr float kCloseInRate = 0.8f;
/// The tremble turns at these heights, a thousandth either side of the rest height 2.29;
/// a camera resting elsewhere trembles once and stays put.
constexpr float kTrembleTop = 2.291f;
constexpr float kTrembleBottom = 2.289f;
constexpr float kTrembleUpRate = 20.0f;
constexpr float kTrembleDownRate = 15.0f;
constexpr float kSwayPerLean = 0.05f;
constexpr float kYawPerLean = -0.06f;
constexpr float kRollPerLean = 0.3f;
/// In a drift the view turns with the sliding bike, a share of its slide.
constexpr float kYawPerDriftSlide = 0.35f;
/// The camera's world x stays within this, easing back when beyond it.
constexpr float kMaxCameraX = 14.0f;
constexpr float kEdgeEaseBack = 0.15f;

constexpr float kSlowFieldOfView = 57.0f;
constexpr float kFieldOfViewRange = 20.0f;  ///< added from the minimum to the top speed

bool IsNumber(const glm::vec3& v) {
    return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z);
}

}  // namespace

bool PlayerControls::CameraFollow() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& camera = CameraObject->transform();

    const float acceleration = (TargetSpeed - speed) / dt;
    const float restDepth = cameraLocalPosition.z;
    const float depth =
        acceleration >= 0.0f
            ? engine::math::Lerp(restDepth, restDepth - acceleration * kFallBackPerAcceleration,
                                 dt * kFallBackRate)
            : engine::math::Lerp(restDepth, restDepth - acceleration * kCloseInPerDeceleration,
                                 dt * kCloseInRate);
    const float currentHeight = camera.localPosition().y;
    // In the air and on the back wheel the camera rides without trembling.
    const float height =
        jump || isRearUpActive ? currentHeight : CameraVibrationHeight(currentHeight);

    const glm::vec3 target{curSpin * kSwayPerLean, height, depth};
    const glm::vec3 position = engine::math::Slerp(prevCameraPos, target, 0.5f);
    if (!IsNumber(position)) return false;
    camera.SetLocalPosition(position);

    const glm::vec3 world = camera.position();
    if (std::abs(world.x) > kMaxCameraX)
        camera.SetPosition(engine::math::Lerp(
            world, {std::copysign(kMaxCameraX, world.x), world.y, world.z}, kEdgeEaseBack));
    prevCameraPos = target;

    camera.SetLocalEulerAngles({camera.localEulerAngles().x,
                                curSpin * kYawPerLean + driftSlide * kYawPerDriftSlide,
                                curSpin * kRollPerLean});
    return true;
}

float PlayerControls::CameraVibrationHeight(float currentHeight) {
    const float restHeight = cameraLocalPosition.y;
    const float now = engine::Time::time();
    const float t = now - startTrimbleCamTime;
    const bool rising = trimbleCamY > 0.0f;
    if (rising ? currentHeight < kTrembleTop : currentHeight > kTrembleBottom)
        return engine::math::Lerp(restHeight, restHeight + trimbleCamY,
                                  t * (rising ? kTrembleUpRate : kTrembleDownRate));
    trimbleCamY = -trimbleCamY;
    startTrimbleCamTime = now;
    return currentHeight;
}

void PlayerControls::UpdateFieldOfView() {
    if (speed <= minSpeed) {
        camera_->fieldOfView = kSlowFieldOfView;
    } else if (speed <= m_Topspeed) {
        k = (speed - minSpeed) * kFieldOfViewRange / (m_Topspeed - minSpeed) + kSlowFieldOfView;
        camera_->fieldOfView = k;
    } else {
        camera_->fieldOfView = kSlowFieldOfView + kFieldOfViewRange;
    }
}

}  // namespace game
