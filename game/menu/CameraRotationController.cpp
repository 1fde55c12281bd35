#include "game/menu/CameraRotationController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/menu/MainMenuUIController.h"

namespace game {
namespace {

constexpr float kSwipeBoostPerPixel = 10.0f;
constexpr float kSwipeFollowRate = 100.0f;  ///< of the speed's gap to the swipe, per second
constexpr float kSpinDecayRate = 0.5f;      ///< ... towards rest once the finger lifts

}  // namespace

void CameraRotationController::Start() {
    curCamVelX = defaultCamVelX;
}

float CameraRotationController::ReadSwipe(bool onShowcasePage) {
    if (!onShowcasePage || engine::Input::touchCount() == 0) return 0.0f;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) isPlayerRotateCam = false;
    if (touch.phase == engine::TouchPhase::Began) prevTouchPosX = touch.position.x;
    if (touch.phase != engine::TouchPhase::Moved) return 0.0f;
    isPlayerRotateCam = true;
    curTouchPosX = touch.position.x;
    if (curTouchPosX > prevTouchPosX)
        xCamDir = 1.0f;
    else if (curTouchPosX < prevTouchPosX)
        xCamDir = -1.0f;
    const float moved = std::fabs(curTouchPosX - prevTouchPosX);
    prevTouchPosX = curTouchPosX;
    return kSwipeBoostPerPixel * moved;
}

void CameraRotationController::Update() {
    const bool onShowcasePage =
        mainMenuUIController->IsMainMenuActive() || mainMenuUIController->IsGaragePageActive();
    const float boost = ReadSwipe(onShowcasePage);
    const float dt = engine::Time::deltaTime();
    if (isPlayerRotateCam) {
        // A swipe still marked when the page changed keeps its speed until the page is back.
        if (onShowcasePage)
            curCamVelX =
                engine::math::Lerp(curCamVelX, defaultCamVelX + boost, kSwipeFollowRate * dt);
    } else if (curCamVelX > defaultCamVelX) {
        curCamVelX = engine::math::Lerp(curCamVelX, 0.0f, kSpinDecayRate * dt);
    } else {
        curCamVelX = defaultCamVelX;
    }
    curCamVelX = std::min(curCamVelX, kMaxCamVelX);
    mainCamera_T->RotateAround(reflectiveBasement_T->position(), {0.0f, 1.0f, 0.0f},
                               xCamDir * curCamVelX * dt);
}

}  // namespace game
