#pragma once
// What the HUD's game-over buttons ask of the game-over screen (GameOverMenu, above the
// HUD in the library order): the continue for money or for a video, and crediting the
// ride's money on the way out; and what the ad controller asks through the HUD once a
// rewarded video has been watched to its end.

namespace game {

class GameOverActions {
  public:
    virtual ~GameOverActions() = default;

    /// Continues the crashed ride for 1500 money; with less, says what it needs.
    virtual void SaveMeMoneyBtn() = 0;
    /// Continues the ride after a rewarded video; with none to show, says so.
    virtual void SaveMeFreeBtn() = 0;
    /// The ride continues for free: a rewarded video has been watched to its end.
    virtual void LoadSavedFreeGame() = 0;
    /// Credits the ride's money to the player, once.
    virtual void SaveEarnedMoney() = 0;
    /// A way off the screen has been taken (play again, main menu or a continue): the
    /// screen's other ways out do nothing any more, so no ride is paid or continued twice.
    virtual bool IsLeaving() const = 0;
};

}  // namespace game
