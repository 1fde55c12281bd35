#pragma once
// The game-over screen, over the whole ride, hidden until the HUD shows it: "GAME OVER", the
// results card (score, the mode's best, distance, time on the oncoming lane, close
// overtakes, time under pursuit, each with the money it earned, and the money counted up at
// the foot), the two continues (for $1500, after a video), and play again, main menu,
// challenges, leaderboard and share along the bottom. Laid out for 720 virtual pixels high
// and at least 960 wide (a 4:3 tablet); wider screens leave more margin. Touch, the mouse,
// the keys and a pad all work it; the focus starts on play again.

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class GameOverMenu;
class GameUIController;
}  // namespace game

namespace game::content {

inline constexpr const char* kGameOverMenuName = "GameOverMenu";
inline constexpr const char* kSaveMeMoneyButtonName = "SaveMeMoneyButton";
inline constexpr const char* kSaveMeFreeButtonName = "SaveMeFreeButton";
inline constexpr const char* kPlayAgainButtonName = "PlayAgainFromGameOverBtn";
inline constexpr const char* kGoToMainMenuButtonName = "GoToMainMenuFromGameOverBtn";
inline constexpr const char* kChallengesButtonName = "ShowChallengesPopup";
inline constexpr const char* kLeaderboardButtonName = "ShowLeaderboard";
inline constexpr const char* kShareButtonName = "ShareBtn";

/// The screen under hudRoot, hidden, with its GameOverMenu; rideHud are the ride HUD's groups
/// that go behind the results. Hands the HUD its title and share message.
GameOverMenu* BuildGameOverScreen(engine::Transform& hudRoot, GameUIController& hud,
                                  std::vector<engine::GameObject*> rideHud);

}  // namespace game::content
