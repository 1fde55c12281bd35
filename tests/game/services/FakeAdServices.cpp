#include "tests/game/services/FakeAdServices.h"

#include <utility>

namespace game {

MobileAdsProvider::BannerId FakeMobileAds::CreateBanner(const std::string&, BannerPosition) {
    bannerShown.push_back(false);
    bannerLoaded.push_back(false);
    return static_cast<BannerId>(bannerShown.size() - 1);
}

void FakeMobileAds::LoadInterstitial(const std::string&) {
    ++interstitialLoads;
    interstitialLoaded = true;
}

void FakeMobileAds::ShowInterstitial(std::function<void()> closed) {
    ++interstitialsShown;
    interstitialLoaded = false;
    closeInterstitial = std::move(closed);
}

void FakeMobileAds::LoadRewardedVideo(const std::string&) {
    ++rewardedVideoLoads;
    rewardedVideoLoaded = true;
}

void FakeMobileAds::ShowRewardedVideo(std::function<void()> rewarded) {
    ++rewardedVideosShown;
    rewardedVideoLoaded = false;
    rewardVideo = std::move(rewarded);
}

void FakeVideoAds::Show(std::string_view placement, std::function<void(ShowResult)> result) {
    shown.emplace_back(placement);
    endShown = std::move(result);
}

bool ManualRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void ManualRemoteConfig::Complete(ConfigOrigin origin) {
    if (auto done = std::exchange(pending, {})) done(origin);
}

}  // namespace game
