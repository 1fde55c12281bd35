#pragma once
// What the HUD's buttons and keys ask of the ride, which only the in-game manager
// (GUIManagerUGUI on "GUIManager", above the HUD in the library order) can change: the
// rider's state for pause, resume, restart and leaving, and the music that goes with it.

namespace game {

class GameFlow {
  public:
    virtual ~GameFlow() = default;

    /// A riding rider can be paused; a crashed or stopped one cannot (a pause pressed in
    /// the frame of a crash would otherwise hold a dead ride, and a resume revive it).
    virtual bool CanPause() const = 0;
    /// The rider pauses (time scale 0); the pause music takes over from the ride music.
    virtual void hitGamePlayPause() = 0;
    /// The rider rides on; the ride music takes over from the pause music.
    virtual void hitGamePlayResume() = 0;
    /// The rider stops for a restart.
    virtual void HitGamePlayReload() = 0;
    /// The rider stops and the main menu loads after this frame.
    virtual void hitGamePlayMainMenu() = 0;
};

}  // namespace game
