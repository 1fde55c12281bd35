// The crash camera: the rider's view leaves the bike and flies on ahead, falling and
// tumbling, while the bike itself drops out of the picture.

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/CameraTumble.h"
#include "game/ride/CheckDeathReservCollider.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

/// Just below the lens, so that the camera lands and rolls lens up more often than not.
constexpr glm::vec3 kCameraCenterOfMass{0.0f, -0.1f, 0.0f};

}  // namespace

void CheckDeathReservCollider::ThrowCameraInCrash() {
    gameCamera->GetComponent<engine::Collider>()->SetEnabled(true);
    auto* body = gameCamera->GetComponent<engine::Rigidbody>();
    if (!body) body = gameCamera->AddComponent<engine::Rigidbody>();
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

    body->SetCenterOfMass(kCameraCenterOfMass);
    body->AddForce(push * playerControls->curSpeedMetric, engine::ForceMode::VelocityChange);
    auto* tumble = gameCamera->GetComponent<CameraTumble>();
    if (!tumble) tumble = gameCamera->AddComponent<CameraTumble>();
    tumble->Throw(push * playerControls->curSpeedMetric);
}

}  // namespace game
