#include "game/services/ServiceTraceFields.h"

#include "engine/core/TraceRegistry.h"
#include "game/services/AdMobController.h"
#include "game/services/HouseAdCard.h"
#include "game/services/RemoteConfigCtrl.h"

namespace game {

void RegisterServiceTraceFields() {
    engine::TraceRegistry::Register<AdMobController>("AdMobController")
        .Field("allowAdmob",
               [](const AdMobController&) { return RemoteConfigCtrl::IsAdmobAllowed(); });
    engine::TraceRegistry::Register<HouseInterstitialCard>("HouseInterstitialCard")
        .Field("shownFor", [](const HouseInterstitialCard& card) { return card.ShownFor(); });
    engine::TraceRegistry::Register<HouseRewardedCard>("HouseRewardedCard")
        .Field("shownFor", [](const HouseRewardedCard& card) { return card.ShownFor(); });
}

}  // namespace game
