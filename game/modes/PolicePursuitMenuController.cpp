#include "game/modes/PolicePursuitMenuController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPlayer.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"

namespace game {

namespace {
// Each star stands for this many seconds of the chase at full strength.
constexpr float kSecondsPerStar = 6.0f;
}  // namespace

void PolicePursuitMenuController::Start() {
    playerControls = &engine::FindRequiredComponent<PlayerControls>(*this, object_name::Player);
}

void PolicePursuitMenuController::FixedUpdate() {
    StarsController();
}

void PolicePursuitMenuController::ShowPolicePursuiteMenu() {
    policePursuitMeny_PT->PlayForward();
}

void PolicePursuitMenuController::HidePolicePursuiteMenu() {
    policePursuitMeny_PT->PlayBackward();
}

int PolicePursuitMenuController::StarsFor(float secondsLeft) {
    int stars = 0;
    while (stars < 5 && secondsLeft > static_cast<float>(stars) * kSecondsPerStar) ++stars;
    return stars;
}

void PolicePursuitMenuController::StarsController() {
    const PlayerControls& rider = *playerControls;
    if (!rider.pursuitActive) return;
    if (!carsObstaclesMovement) {
        // The police car exists only in the pursuit mode; the pool keeps it inactive until
        // it is placed, so it is looked up once it chases.
        if (const engine::GameObject* car = engine::GameObject::Find(object_name::PoliceCar))
            carsObstaclesMovement = car->GetComponent<CarsObstaclesMovementPolice>();
        return;
    }
    pursuitLine_Sprite->fillAmount =
        std::clamp(1.0f - carsObstaclesMovement->pursuiteDistance / kBarReach, 0.0f, 1.0f);
    const float left =
        std::max(0.0f, rider.pursuitStartTime + kStarsSeconds - engine::Time::time());
    const int shown = StarsFor(left);
    const std::array<engine::GameObject*, 5> stars = Stars();
    for (int i = 0; i < 5; ++i) stars[static_cast<size_t>(i)]->SetActive(i < shown);
}

std::array<engine::GameObject*, 5> PolicePursuitMenuController::Stars() const {
    return {star_1_GO, star_2_GO, star_3_GO, star_4_GO, star_5_GO};
}

}  // namespace game
