#pragma once
// The video-ads service as the ad controller uses it: placements that are ready or not, and a
// show that reports how it went. The game's own provider draws house ads (HouseVideoAds).

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// How a shown video ad ended.
enum class ShowResult {
    Failed,    ///< it could not be shown
    Skipped,   ///< the player left it before its end
    Finished,  ///< it ran to its end
};

class VideoAdsProvider {
  public:
    /// The placement of the rewarded videos; the empty name is the default placement.
    static constexpr std::string_view kRewardedVideo = "rewardedVideo";

    virtual ~VideoAdsProvider() = default;

    /// Whether this device can show the service's ads at all.
    virtual bool IsSupported() const = 0;
    /// Once; an empty game identifier leaves the service without ads.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    /// An ad of the placement can be shown now.
    virtual bool IsReady(std::string_view placement = {}) const = 0;
    /// Shows an ad of the placement; result runs once when it ends (Failed at once when none
    /// is ready).
    virtual void Show(std::string_view placement, std::function<void(ShowResult)> result) = 0;
};

}  // namespace game
