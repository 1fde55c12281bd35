#pragma once
// The main menu's showcase camera: it turns slowly round the showcase floor, and a swipe
// (a touch or a mouse drag) on the main page or in the garage spins it the swipe's way, up
// to 120 degrees a second, slowing smoothly back to the idle turn once the finger lifts. On
// the other pages touches are ignored.

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class MainMenuUIController;

class CameraRotationController : public engine::Component {
  public:
    MainMenuUIController* mainMenuUIController = nullptr;  ///< read for its page flags
    engine::Transform* mainCamera_T = nullptr;
    float xCamDir = -1.0f;                              ///< turning direction, -1 or 1
    float defaultCamVelX = 2.0f;                        ///< the idle turn, degrees a second
    float curCamVelX = 0.0f;                            ///< degrees a second
    bool isPlayerRotateCam = false;                     ///< a swipe is under way
    engine::Transform* reflectiveBasement_T = nullptr;  ///< the floor the camera turns round
    float curTouchPosX = 0.0f;   ///< the swiping touch's x this frame, window pixels
    float prevTouchPosX = 0.0f;  ///< ... at the last sample

    /// The fastest a swipe spins it, degrees a second.
    static constexpr float kMaxCamVelX = 120.0f;

    void Start() override;
    void Update() override;

  private:
    /// The swipe's boost this frame: 10 times the touch's sideways move, in pixels.
    float ReadSwipe(bool onShowcasePage);
};

}  // namespace game
