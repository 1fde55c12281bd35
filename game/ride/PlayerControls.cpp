#include "game/ride/PlayerControls.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "game/controls/Rumble.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"

namespace game {

void PlayerControls::Start() {
    gameUIController =
        &engine::FindRequiredComponent<GameUIController>(*this, object_name::GuiController);
    camera_ = CameraObject->GetComponent<engine::render::Camera>();
    // "HandlingRatio" is not read: no part of the ride uses it.
    cameraLocalPosition = CameraObject->transform().localPosition();
    prevCameraPos = cameraLocalPosition;
    engine::Physics::SetGravity({0.0f, -20.0f, 0.0f});
    SetGameState(GameState::Playing);
    tempref = engine::GameObject::Create("tempref", &transform());
    CacheJumpSpeed = JumpSpeed;
    const engine::GameObject& road = engine::FindRequiredWithTag(*this, tag::Road);
    Target = &engine::FindRequiredChild(*this, road.transform(), child_name::TargetDirection);
    audioSource->volume = keys::SoundVolSettings.Get();
    speed = minSpeed;
    lastGoodMotion_ = {transform().position(), speed, TargetSpeed, HorizontalMoveValue};
    startCamLocalPos = CameraObject->transform().localPosition();
    rearUpScaleSprite = gameUIController->rearUpBtn_Sprite;
    if (keys::GraphicsSettings.Exists()) ApplyGraphicsQuality();
    // A store without a chosen bike rides the Yamaha's speedometer and mirrors.
    curMotorbikeName = keys::MotorbikeName.GetOr(std::string(motorbike::YamahaYZF750R));
    tempMaxSpeed = m_Topspeed;
    frontLight->SetEnabled(false);
    if (speedoLight) speedoLight->SetEnabled(false);
    // The lamp glass gets its own copy now, so that glowing in a tunnel allocates nothing.
    bikeWheelRenderer->materials();
}

void PlayerControls::Update() {
    if (CurrentGameState == GameState::Pause) {
        engine::Time::SetTimeScale(0.0f);
        EndDrift();
        EndRearUp();
    } else {
        engine::Time::SetTimeScale(1.0f);
    }
    if (CurrentGameState == GameState::Playing) {
        AddDistance();
        SpeedControl();
        KeepMotionFinite();
        MoveSpeedArrow();
        CalculateRevs();
        CheckDeath();
        if (!CameraFollow()) return;
        RearUpPose();
        if (change && useMobileInputs) {
            TiltSteering();
            AlignToCenter();
            CheckToSidesCollision();
            Lean();
        }
        UpdateFieldOfView();
    }
    // A crashed ride, whether still Dead or stopped for the game-over screen's buttons.
    if (dead) {
        EndDrift();
        EndRearUp();
        StopAfterCrash();
    }
    if (CurrentGameState == GameState::Stopped || CurrentGameState == GameState::Playing)
        MoveForward();
    KeepMotionFinite();
}

void PlayerControls::FixedUpdate() {
    // A rider Playing is never dead: the state and `dead` change together.
    if (CurrentGameState == GameState::Playing) {
        RearUpController();
        // A jump carries the bike itself; gravity would pull against it.
        bikeRigidBody->SetUseGravity(!jump);
        if (jump) Jump();
    }
    SunFlareMoving();
}

void PlayerControls::SetGameState(GameState state) {
    if (state == GameState::Dead && !dead) controls::RumbleCrash();
    CurrentGameState.Set(state);
    if (state == GameState::Dead) dead.Set(true);
    // Only riding again revives: a crashed ride stopped for the game-over screen stays
    // crashed, so what stood still at the crash stays still.
    if (state == GameState::Playing) dead.Set(false);
}

void PlayerControls::TimeTrialWin() {
    dustParticles->SetActive(false);
    lensFlare->SetEnabled(false);
    EndDrift();
    EndRearUp();
}

void PlayerControls::AddCloseOvertacke() {
    keys::CloseOvertakes.Set(keys::CloseOvertakes.Get() + 1);
    audioSource->PlayOneShot(quickWindBlowSound);
    controls::RumbleCloseOvertake();
}

void PlayerControls::AddDistance() {
    // The speed of the previous frame: the distance is counted before the speed changes.
    Distance += speed * engine::Time::deltaTime();
}

void PlayerControls::MoveForward() {
    // The world forward applied in the rider's own axes: a rider turned to face world -z
    // goes down the road along -z.
    transform().Translate(-transform().forward() * speed * engine::Time::deltaTime(),
                          engine::Space::Self);
}

void PlayerControls::KeepMotionFinite() {
    const glm::vec3 position = transform().position();
    if (std::isfinite(speed) && std::isfinite(TargetSpeed) && std::isfinite(HorizontalMoveValue) &&
        std::isfinite(PartialDist) && std::isfinite(position.x) && std::isfinite(position.y) &&
        std::isfinite(position.z)) {
        lastGoodMotion_ = {position, speed, TargetSpeed, HorizontalMoveValue};
        return;
    }
    if (!motionFaultLogged_) {
        engine::Log::Error(
            "The rider's speed or position is not a finite number; it keeps its last good "
            "values");
        motionFaultLogged_ = true;
    }
    speed = lastGoodMotion_.speed;
    TargetSpeed = lastGoodMotion_.targetSpeed;
    PartialDist = HorizontalMoveValue = lastGoodMotion_.lateral;
    transform().SetPosition(lastGoodMotion_.position);
}

void PlayerControls::EndDrift() {
    isDrifted = false;
    SetDriftEffects(false);
}

void PlayerControls::EndRearUp() {
    isRearUpActive = false;
    rearUpLoopAudioSource->SetActive(false);
    // A held note still to come would start after the wheelie, and after a time trial's
    // end nothing would ever switch it off again.
    CancelInvoke(&PlayerControls::PlayeRearUpLoop);
}

void PlayerControls::SetDriftEffects(bool on) {
    brakesDriftSound->SetActive(on);
    gameUIController->brakesDriftDangeurIcon->SetActive(on);
}

}  // namespace game
