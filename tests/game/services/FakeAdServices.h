#pragma once
// Ad services and a remote-settings source that a test drives by hand: what they were asked,
// and when an ad loads, ends or a fetch completes, as the test says.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/MobileAdsProvider.h"
#include "game/services/RemoteConfigSource.h"
#include "game/services/RewardedContinue.h"
#include "game/services/VideoAdsProvider.h"

namespace game {

class FakeMobileAds : public engine::Component, public MobileAdsProvider {
  public:
    bool initialized = false;
    std::vector<bool> bannerShown;
    std::vector<bool> bannerLoaded;
    int interstitialLoads = 0;
    int rewardedVideoLoads = 0;
    bool interstitialLoaded = false;
    bool rewardedVideoLoaded = false;
    int interstitialsShown = 0;
    int rewardedVideosShown = 0;
    std::function<void()> closeInterstitial;  ///< the shown interstitial's closed handler
    std::function<void()> rewardVideo;        ///< the shown video's rewarded handler

    void Initialize(const std::string&) override { initialized = true; }
    BannerId CreateBanner(const std::string&, BannerPosition) override;
    void LoadBanner(BannerId banner) override { bannerLoaded.at(banner) = true; }
    void ShowBanner(BannerId banner) override { bannerShown.at(banner) = true; }
    void HideBanner(BannerId banner) override { bannerShown.at(banner) = false; }
    bool IsBannerShown(BannerId banner) const override { return bannerShown.at(banner); }
    void LoadInterstitial(const std::string&) override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded; }
    void ShowInterstitial(std::function<void()> closed) override;
    void LoadRewardedVideo(const std::string&) override;
    bool IsRewardedVideoLoaded() const override { return rewardedVideoLoaded; }
    void ShowRewardedVideo(std::function<void()> rewarded) override;
};

class FakeVideoAds : public engine::Component, public VideoAdsProvider {
  public:
    bool supported = true;
    std::optional<std::string> initializedWith;
    std::set<std::string, std::less<>> ready;  ///< placements ready ("" the default one)
    std::vector<std::string> shown;            ///< placements shown, in order
    std::function<void(ShowResult)> endShown;  ///< the last show's result handler

    bool IsSupported() const override { return supported; }
    void Initialize(const std::string& gameId, bool) override { initializedWith = gameId; }
    bool IsReady(std::string_view placement = {}) const override {
        return ready.contains(placement);
    }
    void Show(std::string_view placement, std::function<void(ShowResult)> result) override;
};

/// Completes its fetch when the test says, with the values it says.
class ManualRemoteConfig : public RemoteConfigSource {
  public:
    std::map<std::string, bool, std::less<>> values;
    std::function<void(ConfigOrigin)> pending;

    void Fetch(std::function<void(ConfigOrigin)> completed) override { pending = completed; }
    bool GetBool(std::string_view key, bool fallback) const override;
    void Complete(ConfigOrigin origin);
};

/// Stands in for the in-game HUD on "GUI_CONTROLLER": counts the continues it is asked for.
class CountingContinue : public engine::Component, public RewardedContinue {
  public:
    int continues = 0;
    void LoadSavedFreeGame() override { ++continues; }
};

}  // namespace game
