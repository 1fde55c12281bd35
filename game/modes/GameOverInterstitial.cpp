#include "game/modes/GameOverInterstitial.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void GameOverInterstitial::Start() {
    ran = engine::Random::Range(0, 7);
    if (ran % 2 == 0) engine::Log::Info("ShowInterstitial");
}

}  // namespace game
