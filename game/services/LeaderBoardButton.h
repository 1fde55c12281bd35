#pragma once
// A leaderboard button's component: it finds the leaderboard front end on
// "my_GPServicesController" before its first frame, and its press opens the leaderboard of the
// mode now chosen. Without the front end (a scene run on its own) the press does nothing.

#include "engine/core/Component.h"

namespace game {

class my_GooglePlayServices;

class LeaderBoardButton : public engine::Component {
  public:
    my_GooglePlayServices* googlePlayServicesScr = nullptr;

    void Start() override;
    void ShowLeaderboard();
};

}  // namespace game
