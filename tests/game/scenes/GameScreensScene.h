#pragma once
// The game scene as the program starts it, with the screens around the ride in reach: the
// rider, the HUD, the in-game manager, the score and the game-over screen; keys and clicks
// sent the way an input script sends them; the ride crashed on demand.

#include <string>
#include <string_view>

#include "tests/support/HeadlessGame.h"

namespace engine {
class GameObject;
}

namespace game {

class GameOverMenu;
class GameUIController;
class GUIManagerUGUI;
class PlayerControls;
class PlayerScoreUGUI;

class GameScreensScene : protected testsupport::HeadlessGame {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameScreensScene();

    /// Loads "Game" in the mode and runs its first frame; the references below follow.
    void Start(std::string_view modeName = "OneWayMode");
    /// Finds the references again, as after a reload.
    void FindParts();
    void Seconds(float seconds);
    /// A key pressed for a frame and let go, by its name ("Escape", "Gamepad Start").
    void Tap(std::string_view key);
    /// A click on the named object, as a script's click line gives it; the frame runs.
    void Click(std::string_view objectName);
    /// The rider crashes with these totals on its score; the score hands them on to the ride
    /// keys in the next physics step.
    void Crash(int score = 0, float distance = 0.0f, float oppositeDirectionTime = 0.0f,
               int closeOvertakes = 0);
    /// Crashes and waits until the results and the counting are over.
    void CrashAndCount(int score = 0, float distance = 0.0f, float oppositeDirectionTime = 0.0f,
                       int closeOvertakes = 0);
    /// Runs frames until the scene has been loaded again (at most seconds), and its first
    /// frame; then finds the new scene's parts.
    bool WaitForReload(float seconds);
    bool Shown(std::string_view objectName) const;
    std::string ActiveScene();

    PlayerControls* rider = nullptr;
    PlayerScoreUGUI* score = nullptr;
    GameUIController* hud = nullptr;
    GUIManagerUGUI* manager = nullptr;
    GameOverMenu* gameOver = nullptr;

  private:
    void Play(const std::string& lines);
};

}  // namespace game
