#pragma once
// The smallest scene the score runs in: the HUD "GUI_CONTROLLER" with the score's widgets,
// and the rider "Player" with a kinematic body and the score parts. The rider component
// itself is switched off, so a test sets the speed, wheelie, pursuit and state as the
// rider would and nothing changes them behind its back. The game's mode is read at the
// first frame: set it before Begin.

#include <memory>
#include <string>
#include <string_view>

#include "game/modes/ScoreParts.h"
#include "tests/support/HeadlessGame.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GameUIController;
class PlayerControls;

class ScoreScene : public testsupport::HeadlessGame {
  public:
    ScoreScene();
    ~ScoreScene();

    /// Stores the mode and runs the first frame (the score's start) with the rider playing.
    void Begin(std::string_view modeName);
    /// Runs frames of one physics step each.
    void RunSteps(int steps);
    /// A traffic-layer box at (x, 1, z); traffic cars are tagged "Car".
    engine::GameObject* AddCar(const std::string& name, const std::string& tag, float x,
                               float z = 0.0f);

    GameUIController* hud = nullptr;
    PlayerControls* rider = nullptr;
    ScoreParts parts;
};

}  // namespace game
