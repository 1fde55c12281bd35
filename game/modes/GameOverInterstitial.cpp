#include "game/modes/GameOverInterstitial.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/services/AdMobController.h"

namespace game {

void GameOverInterstitial::Start() {
    adMobController = AdMobController::Find();
    if (adMobController) adMobController->HideBanner();
    ran = engine::Random::Range(0, 7);
    if (ran % 2 != 0) return;
    engine::Log::Info("ShowInterstitial");
    if (adMobController) adMobController->ShowInterstitialAd();
}

}  // namespace game
