#pragma once
// The game's own mobile ads, on "ImageAdsManager": the banners are strips kept under this
// object (it outlives every scene), shown and hidden as the ad controller says; the
// interstitial and the rewarded video are the house cards (HouseAdCard.h). Each ad loads at
// once once the service is initialized, and a shown one is used up until it is loaded again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/services/HouseAdCard.h"
#include "game/services/MobileAdsProvider.h"

namespace engine {
class GameObject;
}

namespace game {

class HouseImageAds : public engine::Component, public MobileAdsProvider {
  public:
    /// A banner's strip, built under this object; its root's widget is placed at the
    /// banner's position.
    engine::Prefab bannerStrip;
    HouseAdCards cards;

    void Initialize(const std::string& applicationId) override;
    BannerId CreateBanner(const std::string& unitId, BannerPosition position) override;
    void LoadBanner(BannerId banner) override;
    void ShowBanner(BannerId banner) override;
    void HideBanner(BannerId banner) override;
    bool IsBannerShown(BannerId banner) const override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial(std::function<void()> closed) override;
    void LoadRewardedVideo(const std::string& unitId) override;
    bool IsRewardedVideoLoaded() const override { return rewardedVideoLoaded_; }
    void ShowRewardedVideo(std::function<void()> rewarded) override;

  private:
    struct Banner {
        engine::GameObject* strip = nullptr;
        bool loaded = false;
    };
    Banner* Find(BannerId banner);
    const Banner* Find(BannerId banner) const;

    std::vector<Banner> banners_;
    bool initialized_ = false;
    bool interstitialLoaded_ = false;
    bool rewardedVideoLoaded_ = false;
};

}  // namespace game
