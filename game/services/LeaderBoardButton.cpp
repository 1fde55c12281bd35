#include "game/services/LeaderBoardButton.h"

#include "game/core/GameNames.h"
#include "game/services/my_GooglePlayServices.h"

namespace game {

void LeaderBoardButton::Start() {
    googlePlayServicesScr = my_GooglePlayServices::FindOn(object_name::GPServicesController);
}

void LeaderBoardButton::ShowLeaderboard() {
    if (googlePlayServicesScr) googlePlayServicesScr->ShowLeaderBoard();
}

}  // namespace game
