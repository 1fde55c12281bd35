#include "game/services/HouseVideoAds.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

void HouseVideoAds::Initialize(const std::string& gameId, bool) {
    if (gameId.empty()) {
        engine::Log::Info("The video ads have no game id in this build: they show nothing");
        return;
    }
    initialized_ = true;
}

bool HouseVideoAds::IsReady(std::string_view placement) const {
    const bool known = placement.empty() || placement == kRewardedVideo;
    return initialized_ && known && !cards.OnScreen();
}

void HouseVideoAds::Show(std::string_view placement, std::function<void(ShowResult)> result) {
    if (!IsReady(placement)) {
        if (result) result(ShowResult::Failed);
        return;
    }
    if (placement.empty()) {
        // Closing the card is the end of it.
        cards.ShowInterstitial([result = std::move(result)] {
            if (result) result(ShowResult::Finished);
        });
    } else {
        cards.ShowRewarded(std::move(result));
    }
}

}  // namespace game
