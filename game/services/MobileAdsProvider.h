#pragma once
// The mobile-ads service as the ad controller uses it: banners, one interstitial and the
// shared rewarded video, each loaded before it can be shown. The game's own provider draws
// house ads (HouseImageAds); another service would sit behind the same calls. Every call
// returns at once; nothing here blocks a frame.

#include <functional>
#include <string>

namespace game {

enum class BannerPosition {
    Bottom,      ///< across the bottom of the screen
    BottomLeft,  ///< in the bottom left corner
};

class MobileAdsProvider {
  public:
    /// A banner made by CreateBanner; banners live as long as the provider.
    using BannerId = int;

    virtual ~MobileAdsProvider() = default;

    /// Once, before anything else is asked of the service.
    virtual void Initialize(const std::string& applicationId) = 0;

    virtual BannerId CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void LoadBanner(BannerId banner) = 0;
    /// A banner that has not loaded stays hidden.
    virtual void ShowBanner(BannerId banner) = 0;
    virtual void HideBanner(BannerId banner) = 0;
    virtual bool IsBannerShown(BannerId banner) const = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    /// Shows the loaded interstitial, which is used up by it; closed runs once the player has
    /// closed it. Nothing happens when none is loaded.
    virtual void ShowInterstitial(std::function<void()> closed) = 0;

    virtual void LoadRewardedVideo(const std::string& unitId) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    /// Shows the loaded rewarded video, which is used up by it; rewarded runs only when the
    /// player has watched it to the end. Nothing happens when none is loaded.
    virtual void ShowRewardedVideo(std::function<void()> rewarded) = 0;
};

}  // namespace game
