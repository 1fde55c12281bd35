#pragma once
// What a rewarded video watched to the end pays for: the continue of the crashed ride, on the
// game-over screen of the in-game HUD ("GUI_CONTROLLER") that is on screen when the video
// ends. The HUD implements it; the ad controller, which outlives every HUD, looks it up then.

namespace game {

class RewardedContinue {
  public:
    virtual ~RewardedContinue() = default;

    /// The crashed ride goes on, for free.
    virtual void LoadSavedFreeGame() = 0;
};

}  // namespace game
