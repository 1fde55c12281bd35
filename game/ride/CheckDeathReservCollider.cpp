#include "game/ride/CheckDeathReservCollider.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameNames.h"
#include "game/hud/GameUIController.h"
#include "game/ride/CrashLayers.h"
#include "game/ride/HeadOnJolt.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

bool IsCarBody(const engine::Collision& collision) {
    return collision.gameObject->layer == crash_layers::TrafficCar &&
           !collision.collider->isTrigger();
}

}  // namespace

void CheckDeathReservCollider::Start() {
    gameUIController =
        &engine::FindRequiredComponent<GameUIController>(*this, object_name::GuiController);
    const auto& screens = gameUIController->brokenScreens;
    const int pick = engine::Random::Range(0, static_cast<int>(screens.size()));
    curBrokenScreen = screens[static_cast<size_t>(pick)];
}

void CheckDeathReservCollider::LateUpdate() {
    if (playerControls->crashCause == CrashCause::FrontRay && !headOnJolt->jolted()) CrashHeadOn();
    if (!insideCar || playerControls->frontCarTouch) return;
    // A car switched off, or whose collider a crash disabled, leaves the physics without
    // an end of contact: there is nothing left to be pushed out of.
    if (!curCollission->isActiveAndEnabled()) {
        insideCar = false;
        curCollission = nullptr;
        return;
    }
    const float carX = curCollission->transform().position().x;
    const float clearance =
        curCollission->bounds().size.x / 2.0f + playerCollider->bounds().size.x / 2.0f;
    if (playerCollider->transform().position().x <= carX)
        MoveSidewaysTo(carX - clearance);
    else
        MoveSidewaysTo(carX + clearance);
    insideCar = false;
}

void CheckDeathReservCollider::OnCollisionEnter(const engine::Collision& collision) {
    if (IsCarBody(collision)) {
        insideCar = true;
        curCollission = collision.collider;
        if (playerControls->speed <= kCarBumpSpeedFactor * playerControls->minSpeed)
            BumpIntoCar();
        else if (playerControls->CurrentGameState != GameState::Dead)
            CrashIntoCar(collision);
    } else if (collision.gameObject->layer == crash_layers::Roadside) {
        audioSource->PlayOneShot(impactToObstacleSound);
    }
}

void CheckDeathReservCollider::OnCollisionStay(const engine::Collision& collision) {
    if (collision.gameObject->layer == crash_layers::Roadside &&
        collision.gameObject->CompareTag(tag::Border)) {
        ScrapeWall();
    } else if (IsCarBody(collision)) {
        curCollission = collision.collider;
    }
}

void CheckDeathReservCollider::OnCollisionExit(const engine::Collision& collision) {
    if (IsCarBody(collision)) {
        insideCar = false;
        curCollission = nullptr;
    } else if (collision.gameObject->layer == crash_layers::Roadside) {
        StopScraping();
    }
}

void CheckDeathReservCollider::ResetCarWasTouchedEvent() {
    playerControls->carWasTouched = false;
}

void CheckDeathReservCollider::BumpIntoCar() {
    playerControls->carWasTouched = true;
    Invoke(&CheckDeathReservCollider::ResetCarWasTouchedEvent, kBumpSlowdown);
    audioSource->PlayOneShot(impactToObstacleSound);
}

void CheckDeathReservCollider::CrashIntoCar(const engine::Collision& collision) {
    audioSource->PlayOneShot(deathSound);
    ShowCrashScreen();
    // The wreck stays where it is: the rider's bike no longer shoves it about.
    if (collision.rigidbody) collision.rigidbody->SetKinematic(true);
    wreck_ = &collision.gameObject->transform();
    wreckHalfWidth_ = collision.collider->bounds().size.x / 2.0f;
    collision.collider->SetEnabled(false);
    ThrowCameraInCrash();
    playerControls->DieOf(CrashCause::CarContact);
}

void CheckDeathReservCollider::CrashHeadOn() {
    audioSource->PlayOneShot(deathSound);
    ShowCrashScreen();
    headOnJolt->Jolt();
}

void CheckDeathReservCollider::ScrapeWall() {
    // A crashed bike lies still: it neither scrapes nor crashes again.
    if (playerControls->dead) return;
    if (playerControls->speed > kWallScrapeSpeedFactor * playerControls->minSpeed) {
        if (!isDeathSoundPlayed) {
            sideBoardsScrapeAudio->SetActive(false);
            audioSource->PlayOneShot(deathSound);
            isDeathSoundPlayed = true;
            ThrowCameraInCrash();
        }
        playerControls->DieOf(CrashCause::WallScrape);
        ShowCrashScreen();
        return;
    }
    sideBoardsScrapeAudio->SetActive(true);
    if (playerControls->rightCarTouch) collisionSparksRight->SetActive(true);
    if (playerControls->leftCarTouch) collisionSparksLeft->SetActive(true);
}

void CheckDeathReservCollider::StopScraping() {
    sideBoardsScrapeAudio->SetActive(false);
    collisionSparksRight->SetActive(false);
    collisionSparksLeft->SetActive(false);
}

void CheckDeathReservCollider::ShowCrashScreen() {
    curBrokenScreen->SetActive(true);
    // The music belongs to the HUD of the full game scene; a HUD without it crashes silently.
    if (gameUIController->bgMusicAudioSource)
        gameUIController->bgMusicAudioSource->SetEnabled(false);
}

void CheckDeathReservCollider::MoveSidewaysTo(float x) {
    engine::Transform& rider = transform();
    const glm::vec3 position = rider.position();
    const glm::vec3 shift{x - position.x, 0.0f, 0.0f};
    rider.SetPosition({x, position.y, position.z});
    // The steering puts the rider at its lateral offset from the road every frame; without
    // moving the offset too, the next frame would put the bike back inside the car.
    const float lateral = glm::dot(shift, rider.right());
    playerControls->HorizontalMoveValue += lateral;
    playerControls->PartialDist += lateral;
}

}  // namespace game
