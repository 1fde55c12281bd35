#pragma once
// On the game-over screen: when the screen first shows it draws a number from 0 to 6 and
// asks for an interstitial ad on the even ones, four game overs in seven. The ads belong to
// the online services; this build has none, so the ask goes no further than the log.

#include "engine/core/Component.h"

namespace game {

class GameOverInterstitial : public engine::Component {
  public:
    int ran = 0;  ///< the number drawn, 0..6

    void Start() override;
};

}  // namespace game
