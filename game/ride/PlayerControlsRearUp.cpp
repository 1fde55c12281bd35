// The wheelie. Riding fast fills the gauge on the HUD's wheelie button; a full gauge lets
// the rider lift the front wheel, which raises the speed cap by a fifth while the gauge
// drains. The gauge charges and drains per physics step; the pose follows per frame.

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

/// Displayed speed above which the gauge charges, and at or below which a wheelie drops.
constexpr float kChargeAboveSpeed = 60.0f;
constexpr float kDropAtSpeed = 45.0f;
/// Each physics step adds the displayed speed times this to the gauge.
constexpr float kChargePerSpeed = 0.00045f / 60.0f;
/// Each physics step of a wheelie takes this off the gauge: a full one lasts 2000 steps.
constexpr float kDrainPerStep = 0.0005f;
constexpr float kWheelieSpeedCap = 1.2f;
/// The front wheel coming down costs this much speed at once.
constexpr float kDropSpeedLoss = 8.0f;
/// The engine settles into its held note this long after the front wheel lifts.
constexpr float kLoopDelay = 1.9f;

/// The bike's pitch in a wheelie, and the camera's pitch and height there.
constexpr float kWheeliePitch = -25.0f;
constexpr float kWheelieCameraPitch = 12.0f;
constexpr float kWheelieCameraHeight = 2.6f;
/// The camera's pitch at rest, looking down over the handlebar.
constexpr float kRestCameraPitch = 9.307922f;
const glm::quat kLevel{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void PlayerControls::RearUpController() {
    const float shownSpeed = curSpeedMetric;
    if (!isRearUpActive) {
        if (shownSpeed > kChargeAboveSpeed && rearUpCharge < 1.0f)
            rearUpCharge += shownSpeed * kChargePerSpeed;
        if (rearUpCharge >= 1.0f) rearUpCharge = 1.0f;
        tempMaxSpeed = m_Topspeed;
    } else if (shownSpeed > kDropAtSpeed) {
        if (rearUpCharge > 0.0f) {
            rearUpCharge -= kDrainPerStep;
            tempMaxSpeed = kWheelieSpeedCap * m_Topspeed;
            if (allowRearUpSound) {
                audioSource->PlayOneShot(rearUpSound);
                Invoke(&PlayerControls::PlayeRearUpLoop, kLoopDelay);
                allowRearUpSound = false;
            }
            allowRearDownSound = true;
        } else {
            isRearUpActive = false;
            rearUpCharge = 0.0f;
            tempMaxSpeed = kWheelieSpeedCap * m_Topspeed;
        }
    } else {
        // Too slow to hold the front wheel up: the gauge is lost.
        rearUpCharge = 0.0f;
        isRearUpActive = false;
        tempMaxSpeed = kWheelieSpeedCap * m_Topspeed;
    }

    if (!isRearUpActive) {
        allowRearUpSound = true;
        // Only a wheelie that got its front wheel up comes down with a thump.
        if (allowRearDownSound) {
            rearUpLoopAudioSource->SetActive(false);
            CancelInvoke(&PlayerControls::PlayeRearUpLoop);
            audioSource->PlayOneShot(rearDownSound);
            rearUpCharge = 0.0f;
            allowRearDownSound = false;
            speed -= kDropSpeedLoss;
        }
    }
    rearUpScaleSprite->fillAmount = rearUpCharge;
}

void PlayerControls::PlayeRearUpLoop() {
    rearUpLoopAudioSource->SetActive(true);
}

void PlayerControls::RearUpPose() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& camera = CameraObject->transform();
    const glm::vec3 cameraAngles = camera.localEulerAngles();
    if (isRearUpActive) {
        bikeAndCam_T->SetLocalRotation(
            engine::math::Slerp(bikeAndCam_T->localRotation(),
                                engine::math::EulerToQuat({kWheeliePitch, 0.0f, 0.0f}), dt * 3.0f));
        camera.SetLocalRotation(engine::math::Slerp(
            camera.localRotation(),
            engine::math::EulerToQuat({kWheelieCameraPitch, cameraAngles.y, cameraAngles.z}),
            dt * 2.0f));
        glm::vec3 position = camera.localPosition();
        const float height = engine::math::Lerp(position.y, kWheelieCameraHeight, dt * 3.5f);
        if (!std::isnan(height)) {
            position.y = height;
            camera.SetLocalPosition(position);
        }
        return;
    }
    // The pitch reads 0..360, so a bike still tipped back reads just under 360.
    if (bikeAndCam_T->localEulerAngles().x > 0.0f)
        bikeAndCam_T->SetLocalRotation(
            engine::math::Slerp(bikeAndCam_T->localRotation(), kLevel, dt * 6.0f));
    else
        bikeAndCam_T->SetLocalRotation(kLevel);
    const glm::vec3 rest{kRestCameraPitch, cameraAngles.y, cameraAngles.z};
    if (cameraAngles.x > kRestCameraPitch)
        camera.SetLocalRotation(engine::math::Slerp(camera.localRotation(),
                                                    engine::math::EulerToQuat(rest), dt * 2.0f));
    else
        camera.SetLocalEulerAngles(rest);
}

}  // namespace game
