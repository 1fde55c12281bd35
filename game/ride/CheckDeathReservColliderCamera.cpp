// The crash camera: the rider's view leaves the bike and tumbles a few metres on along the
// road, turning to look back at the wreck, while the bike itself drops out of the picture.

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/CheckDeathReservCollider.h"
#include "game/ride/CrashCameraFlight.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

/// The flight ends this far inside the barriers' faces.
constexpr float kBarrierMargin = 0.6f;

}  // namespace

void CheckDeathReservCollider::ThrowCameraInCrash() {
    gameCamera->GetComponent<engine::Collider>()->SetEnabled(true);
    auto* body = gameCamera->GetComponent<engine::Rigidbody>();
    if (!body) body = gameCamera->AddComponent<engine::Rigidbody>();
    // The flight carries it; the simulation only knows where it is.
    body->SetKinematic(true);
    gameCamera->transform().SetParent(nullptr, true);

    // Towards the handlebar, level: the view is flung along the road, not up or down it.
    glm::vec3 push =
        glm::normalize(playerControls->steerWheelT->position() - transform().position());
    push.y = 0.0f;

    // A collider already disabled by an earlier throw has no body left to stop.
    if (engine::Rigidbody* bikeBody = playerCollider->attachedRigidbody())
        bikeBody->SetKinematic(true);
    playerCollider->SetEnabled(false);
    bikeSkin->SetActive(false);

    const PlayerControls& rider = *playerControls;
    cameraFlight->Launch({.direction = push,
                          .shownSpeed = rider.curSpeedMetric,
                          .wreck = wreck_,
                          .wreckHalfWidth = wreckHalfWidth_,
                          .crashPoint = transform().position(),
                          .groundY = rider.bikeAndCam_T->position().y,
                          .minX = rider.rightvalue + kBarrierMargin,
                          .maxX = rider.leftvalue - kBarrierMargin});
}

}  // namespace game
