#pragma once
// The in-game manager on the object "GUIManager". When the game scene starts it keeps the
// screen awake at 60 frames a second and applies the player's settings (the graphics quality
// from "GraphicsSettings", the listener's master volume from "SoundVolSettings"). It switches
// the rider's state for the HUD's pause, resume, restart and leaving, swaps the ride music
// for the pause music, and once the rider has crashed hides the pause button at once and has
// the game-over screen shown 1.7 s later, once per scene load (a continue reloads the scene).
//
// "Main menu" loads the scene "MainMenu"; a build without it loads "Game" again, a fresh
// ride, and says so in the log.

#include "engine/core/Component.h"
#include "game/hud/GameFlow.h"

namespace engine {
class GameObject;
}

namespace game {

class GameUIController;
class PlayerControls;

class GUIManagerUGUI : public engine::Component, public GameFlow {
  public:
    engine::GameObject* Player = nullptr;  ///< the rider "Player", found at start
    PlayerControls* p = nullptr;           ///< its rider component
    GameUIController* UI_CTRL = nullptr;   ///< the HUD "GUI_CONTROLLER"
    bool isDeadModeStarted = false;        ///< the game-over screen has been asked for

    void Start() override;
    /// Watches for the crash that ends the ride.
    void Update() override;

    bool CanPause() const override;
    void hitGamePlayPause() override;
    void hitGamePlayResume() override;
    void HitGamePlayReload() override;
    void hitGamePlayMainMenu() override;

    /// Quality level 0, 1 or 2 from "GraphicsSettings" (another value leaves the level as it
    /// is), and the master volume from "SoundVolSettings". A key the player never set leaves
    /// its setting alone.
    void GamePreferencesReload();
};

}  // namespace game
