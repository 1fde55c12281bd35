#pragma once
// On the game-over screen: when the screen first shows it hides the ad banner, draws a number
// from 0 to 6 and asks the ad controller for an interstitial on the even ones, four game overs
// in seven. A game without an ad controller only logs the ask.

#include "engine/core/Component.h"

namespace game {

class AdMobController;

class GameOverInterstitial : public engine::Component {
  public:
    AdMobController* adMobController = nullptr;  ///< found at start; nullptr without ads
    int ran = 0;                                 ///< the number drawn, 0..6

    void Start() override;
};

}  // namespace game
