// The rider's speed: throttle, brake and the hard-braking drift, the coasting back to the
// minimum speed, the displayed speed and the speedometer needle.

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/controls/RideInput.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

constexpr float kKmhPerUnit = 1.3333f;
constexpr float kMphPerUnit = 0.828474f;
/// Braking at or above this displayed speed for kDriftAfter seconds makes the bike drift.
constexpr float kDriftSpeed = 70.0f;
constexpr float kDriftAfter = 0.8f;
/// A crash stops the bike from its top speed in a quarter of a second, units/s per second.
constexpr float kCrashStop = 600.0f;
/// The bikes are tuned in ticks of a 60th of a second: a frame takes as many ticks as its time
/// holds, so that every frame rate rides alike and 60 frames a second ride as tuned.
constexpr float kTicksPerSecond = 60.0f;
/// Coasting loses this much target speed per tick.
constexpr float kCoastLoss = 0.035f;
/// A slow bump into a car costs this many brake steps per tick while it lasts.
constexpr float kBumpBrakeSteps = 50.0f;

/// Throttle steps per tick: strong pull low down, weaker towards the cap.
float ThrottleSteps(float targetSpeed, float maxSpeed) {
    if (targetSpeed < 0.4f * maxSpeed) return 5.0f;
    if (targetSpeed < 0.65f * maxSpeed) return 4.0f;
    return 3.0f;
}

/// Brake steps per tick. The band from 0.65 to 0.7 of the cap brakes as gently as the
/// low band, as the shipped bikes do.
float BrakeSteps(float targetSpeed, float maxSpeed) {
    if (targetSpeed > 0.7f * maxSpeed) return 6.0f;
    if (targetSpeed > 0.55f * maxSpeed && targetSpeed < 0.65f * maxSpeed) return 5.0f;
    return 4.0f;
}

struct NeedleScale {
    float gain;
    float offset;  ///< degrees at a displayed 0
};

/// The dial of each speedometer; a bike not listed has a needle the rider does not drive.
const NeedleScale* NeedleScaleOf(std::string_view motorbikeName) {
    static constexpr NeedleScale kYamaha{1.25f, -124.0f};
    static constexpr NeedleScale kHarley{0.94f, -114.0f};
    static constexpr NeedleScale kBmw{0.96f, -55.0f};
    if (motorbikeName == motorbike::YamahaYZF750R) return &kYamaha;
    if (motorbikeName == motorbike::HarleyDavidsonNR) return &kHarley;
    if (motorbikeName == motorbike::BMW1100R) return &kBmw;
    return nullptr;
}

}  // namespace

void PlayerControls::SpeedControl() {
    const float dt = engine::Time::deltaTime();
    // Exactly 1 at 1/60 s, so a headless ride is the very ride the bikes were tuned on.
    const float ticks = dt * kTicksPerSecond;
    // The player's bound keys and pad stand in for the buttons on the desktop, the brake as a
    // held brake button too.
    using controls::RideAction;
    const bool throttle = controls::RideInput::Held(RideAction::Throttle) || accelerBtnPressed;
    const bool brake = controls::RideInput::Held(RideAction::Brake) || accelerBtnReleased;

    if (carWasTouched) {
        SetStartAcceleration(false);
        TargetSpeed = std::max(TargetSpeed - brakeRange * kBumpBrakeSteps * ticks, minSpeed);
    } else if (throttle) {
        EndDrift();
        brakingTime = 0.0f;
        // The target starts below the minimum speed when the ride begins; the throttle
        // pulls from the minimum, never from below it.
        TargetSpeed = std::max(TargetSpeed, minSpeed);
        // Both held: the drift ends but the speed is held where it is.
        if (!brake) {
            SetStartAcceleration(true);
            TargetSpeed = std::min(
                TargetSpeed + ThrottleSteps(TargetSpeed, tempMaxSpeed) * powerRange * ticks,
                tempMaxSpeed);
        }
    } else if (brake) {
        SetStartAcceleration(false);
        brakingTime += dt;
        isRearUpActive = false;
        TargetSpeed = std::max(
            TargetSpeed - BrakeSteps(TargetSpeed, tempMaxSpeed) * brakeRange * ticks, minSpeed);
        if (curSpeedMetric < kDriftSpeed) {
            brakingTime = 0.0f;
            isDrifted = false;
        } else if (brakingTime >= kDriftAfter) {
            isDrifted = true;
            SetDriftEffects(true);
        }
    } else {
        SetStartAcceleration(false);
        // Coasting ends exactly at the minimum speed, never a step below it.
        TargetSpeed = std::max(TargetSpeed - kCoastLoss * ticks, minSpeed);
        isDrifted = false;
        brakingTime = 0.0f;
    }
    if (brakingTime == 0.0f) SetDriftEffects(false);

    acceleration = TargetSpeed / tempMaxSpeed;
    speed = engine::math::Lerp(speed, TargetSpeed, dt * 5.0f);
    ShowSpeed();
}

void PlayerControls::ShowSpeed() {
    curSpeedMetric = speed * (isMetricSystem ? kKmhPerUnit : kMphPerUnit);
}

void PlayerControls::StopAfterCrash() {
    speed = engine::math::MoveTowards(speed, 0.0f, kCrashStop * engine::Time::deltaTime());
    ShowSpeed();
    MoveSpeedArrow();
}

void PlayerControls::MoveSpeedArrow() {
    const NeedleScale* scale = NeedleScaleOf(curMotorbikeName);
    if (!scale) return;
    glm::vec3 angles = speedArrow_T->localEulerAngles();
    angles.z = curSpeedMetric * scale->gain + scale->offset;
    speedArrow_T->SetLocalEulerAngles(angles);
}

void PlayerControls::SetStartAcceleration(bool on) {
    startAcceleration = on;
    rightHandAnimator->SetBool("StartAcceleration", on);
}

}  // namespace game
