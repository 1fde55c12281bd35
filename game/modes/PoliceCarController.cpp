#include "game/modes/PoliceCarController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/modes/PolicePursuitMenuController.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"

namespace game {

void PoliceCarController::Awake() {
    player = &engine::FindRequired(*this, object_name::Player);
    playerControls = &engine::GetRequiredComponent<PlayerControls>(*this, *player);
    policePursuitMenuController = &engine::FindRequiredComponent<PolicePursuitMenuController>(
        *this, object_name::GuiController);
}

void PoliceCarController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(tag::Player) ||
        playerControls->curSpeedMetric < kPursuitStartSpeed || playerControls->pursuitActive)
        return;
    StartPursuit();
}

void PoliceCarController::StartPursuit() {
    PlayerControls& rider = *playerControls;
    rider.pursuitActive = true;
    audioSource->PlayOneShot(sireneStartSound);
    if (engine::Random::Range(0, 2) == 1)
        Invoke(&PoliceCarController::PlayPoliceRadioVoices_2, kRadioDelay);
    else
        Invoke(&PoliceCarController::PlayPoliceRadioVoices_1, kRadioDelay);
    sireneLoop->SetEnabled(true);
    sireneLoop->Stop();
    sireneLoop->PlayDelayed(kSirenLoopDelay);
    carsObstaclesMovement->maxSpeed = 2.0f * rider.m_Topspeed;
    carsObstaclesMovement->curSpeed = kStartSpeed;
    rider.pursuitStartTime = engine::Time::time();
    engine::Log::Info("PlayDelayed");
}

void PoliceCarController::Update() {
    if (playerControls->pursuitActive && carsObstaclesMovement->pursuiteDistance > kEscapeDistance)
        carsObstaclesMovement->gameObject().SetActive(false);
}

void PoliceCarController::FixedUpdate() {
    if (playerControls->pursuitActive) {
        sireneLightsGO->SetActive(true);
        policePursuitMenuController->ShowPolicePursuiteMenu();
        if (engine::Time::time() > sireneChangeColorNextIter) FlashLights();
        temp = false;
    } else if (!temp) {
        temp = true;
        policePursuitMenuController->HidePolicePursuiteMenu();
        sireneLoop->SetEnabled(false);
        sireneLightsGO->SetActive(false);
    }
}

void PoliceCarController::FlashLights() {
    // The screen's right edge flashes with the red light, its left edge with the blue one.
    sireneLightsRed->SetActive(!sireneLightsRed->activeSelf());
    policePursuitMenuController->policeSireneLightsUI_Right->SetActive(
        sireneLightsRed->activeSelf());
    sireneLightsBlue->SetActive(!sireneLightsBlue->activeSelf());
    policePursuitMenuController->policeSireneLightsUI_Left->SetActive(
        sireneLightsBlue->activeSelf());
    sireneChangeColorNextIter = engine::Time::time() + sireneChangeColorDelay;
}

void PoliceCarController::OnDisable() {
    playerControls->pursuitActive = false;
    // The radio goes with the car: no voice from a car that has left the road.
    CancelInvoke();
    policePursuitMenuController->policeSireneLightsUI_Left->SetActive(false);
    policePursuitMenuController->policeSireneLightsUI_Right->SetActive(false);
}

void PoliceCarController::PlayPoliceRadioVoices_1() {
    audioSource->PlayOneShot(policeVoice_1);
}

void PoliceCarController::PlayPoliceRadioVoices_2() {
    audioSource->PlayOneShot(policeVoice_2);
    Invoke(&PoliceCarController::_PlayPoliceRadioVoices_2, kRadioReplyDelay);
}

void PoliceCarController::_PlayPoliceRadioVoices_2() {
    audioSource->PlayOneShot(policeVoice_3);
}

}  // namespace game
