#pragma once
// The game's own video ads, on "VideoAdsManager": the default placement is the house
// interstitial card, "rewardedVideo" the house rewarded card (HouseAdCard.h). With a game id
// from the build each placement is ready whenever no card of its own is on screen; without
// one (the default build) nothing is ever ready.

#include "engine/core/Component.h"
#include "game/services/HouseAdCard.h"
#include "game/services/VideoAdsProvider.h"

namespace game {

class HouseVideoAds : public engine::Component, public VideoAdsProvider {
  public:
    HouseAdCards cards;

    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(std::string_view placement = {}) const override;
    void Show(std::string_view placement, std::function<void(ShowResult)> result) override;

  private:
    bool initialized_ = false;
};

}  // namespace game
