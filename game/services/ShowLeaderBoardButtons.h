#pragma once
// The leaderboard button as a second kind of button binds it: the same as LeaderBoardButton.

#include "engine/core/Component.h"

namespace game {

class my_GooglePlayServices;

class ShowLeaderBoardButtons : public engine::Component {
  public:
    my_GooglePlayServices* GPServicesScr = nullptr;

    void Start() override;
    void SHOWLEADERBOARD();
};

}  // namespace game
