#pragma once
// The HUD's pursuit panel, on "GUI_CONTROLLER": five wanted stars that count down the 30 s
// the police car chases at full strength (one goes every 6 s), and a bar that is full with the
// police car at the rider and empty from 295 away. The police car (PoliceCarController) slides
// the panel in and out and flashes the siren lights at the screen's edges.

#include <array>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Sprite;
class TweenPlayer;
}  // namespace engine::ui

namespace game {

class CarsObstaclesMovementPolice;
class PlayerControls;

class PolicePursuitMenuController : public engine::Component {
  public:
    /// The distance bar is empty from this far (units).
    static constexpr float kBarReach = 295.0f;
    /// Seconds the stars count down from the pursuit's start.
    static constexpr float kStarsSeconds = 30.0f;

    PlayerControls* playerControls = nullptr;  ///< found at start ("Player")
    /// The police car's driver, looked up by "Car_Police" in the first step of a pursuit.
    CarsObstaclesMovementPolice* carsObstaclesMovement = nullptr;
    engine::ui::TweenPlayer* policePursuitMeny_PT = nullptr;  ///< slides the panel in (forward)
    engine::GameObject* star_1_GO = nullptr;
    engine::GameObject* star_2_GO = nullptr;
    engine::GameObject* star_3_GO = nullptr;
    engine::GameObject* star_4_GO = nullptr;
    engine::GameObject* star_5_GO = nullptr;
    engine::ui::Sprite* pursuitLine_Sprite = nullptr;          ///< the distance bar, filled
    engine::GameObject* policeSireneLightsUI_Left = nullptr;   ///< the blue flash, left edge
    engine::GameObject* policeSireneLightsUI_Right = nullptr;  ///< the red flash, right edge

    void Start() override;
    void FixedUpdate() override;

    void ShowPolicePursuiteMenu();
    void HidePolicePursuiteMenu();
    /// The stars and the distance bar, each physics step of a pursuit.
    void StarsController();

    /// Stars shown with this many seconds of full strength left: 5 above 24, 4 above 18,
    /// 3 above 12, 2 above 6, 1 above 0, none at 0.
    static int StarsFor(float secondsLeft);

  private:
    std::array<engine::GameObject*, 5> Stars() const;
};

}  // namespace game
