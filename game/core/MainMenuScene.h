#pragma once
// Leaving for the main menu, from wherever the game leaves a ride.

namespace game {

/// Loads "MainMenu" after this frame, at full speed. A build without a main menu starts a fresh
/// ride in "Game" instead, and says so in the log.
void LoadMainMenuScene();

}  // namespace game
