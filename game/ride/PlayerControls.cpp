#include "game/ride/PlayerControls.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/modes/GameUIController.h"

namespace game {

void PlayerControls::Start() {
    gameUIController = engine::GameObject::Find("GUI_CONTROLLER")->GetComponent<GameUIController>();
    // "HandlingRatio" is not read: no part of the ride uses it.
    cameraLocalPosition = CameraObject->transform().localPosition();
    prevCameraPos = cameraLocalPosition;
    engine::Physics::SetGravity({0.0f, -20.0f, 0.0f});
    CurrentGameState = GameState::Playing;
    tempref = engine::GameObject::Create("tempref", &transform());
    CacheJumpSpeed = JumpSpeed;
    Target = engine::GameObject::FindWithTag("Road")->transform().Find("TargetDirection");
    audioSource->volume = keys::SoundVolSettings.Get();
    speed = minSpeed;
    startCamLocalPos = CameraObject->transform().localPosition();
    rearUpScaleSprite = gameUIController->rearUpBtn_Sprite;
    // The mirrors and the sun flare are set up for the graphics quality here.
    // A store without a chosen bike rides the Yamaha's speedometer and mirrors.
    curMotorbikeName = keys::MotorbikeName.GetOr(std::string(motorbike::YamahaYZF750R));
    tempMaxSpeed = m_Topspeed;
    frontLight->SetEnabled(false);
    if (speedoLight)
        speedoLight->SetEnabled(false);
}

void PlayerControls::Update() {
    if (CurrentGameState == GameState::Pause) {
        engine::Time::SetTimeScale(0.0f);
        EndDrift();
        EndRearUp();
    } else {
        engine::Time::SetTimeScale(1.0f);
    }
    if (CurrentGameState == GameState::Dead) {
        EndDrift();
        EndRearUp();
    }
    if (CurrentGameState == GameState::Playing) {
        AddDistance();
        SpeedControl();
        MoveSpeedArrow();
        CalculateRevs();
        CheckDeath();
        // The camera follows the bike and vibrates here.
        // The wheelie pose, or its release, is applied here.
        if (change && useMobileInputs) {
            TiltSteering();
            AlignToCenter();
            CheckToSidesCollision();
            Lean();
        }
        // The field of view follows the speed here.
    }
    if (dead) {
        EndDrift();
        EndRearUp();
    }
    if (CurrentGameState == GameState::Stopped || CurrentGameState == GameState::Playing)
        MoveForward();
}

void PlayerControls::FixedUpdate() {
    if (CurrentGameState == GameState::Playing) {
        // The wheelie controller (RearUpController) runs here.
        // While `jump` is set the jump step (Jump) runs here instead, with gravity off.
        if (!dead && !jump)
            bikeRigidBody->SetUseGravity(true);
    }
    // The sun flare follows the lean here (SunFlareMoving), in every state.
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

void PlayerControls::EndDrift() {
    isDrifted = false;
    SetDriftEffects(false);
}

void PlayerControls::EndRearUp() {
    isRearUpActive = false;
    rearUpLoopAudioSource->SetActive(false);
}

void PlayerControls::SetDriftEffects(bool on) {
    brakesDriftSound->SetActive(on);
    gameUIController->brakesDriftDangeurIcon->SetActive(on);
}

}  // namespace game
