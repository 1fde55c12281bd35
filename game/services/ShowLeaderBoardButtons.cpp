#include "game/services/ShowLeaderBoardButtons.h"

#include "game/core/GameNames.h"
#include "game/services/my_GooglePlayServices.h"

namespace game {

void ShowLeaderBoardButtons::Start() {
    GPServicesScr = my_GooglePlayServices::FindOn(object_name::GPServicesController);
}

void ShowLeaderBoardButtons::SHOWLEADERBOARD() {
    if (GPServicesScr) GPServicesScr->ShowLeaderBoard();
}

}  // namespace game
