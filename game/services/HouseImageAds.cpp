#include "game/services/HouseImageAds.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace game {

void HouseImageAds::Initialize(const std::string&) {
    initialized_ = true;
}

MobileAdsProvider::BannerId HouseImageAds::CreateBanner(const std::string&,
                                                        BannerPosition position) {
    engine::GameObject* strip = engine::Instantiate(bannerStrip, &transform());
    if (!strip) return -1;
    if (auto* widget = strip->GetComponent<engine::ui::Widget>()) {
        widget->anchor = position == BannerPosition::Bottom ? engine::ui::Anchor::Bottom
                                                            : engine::ui::Anchor::BottomLeft;
    }
    strip->SetActive(false);
    banners_.push_back({strip, false});
    return static_cast<BannerId>(banners_.size() - 1);
}

HouseImageAds::Banner* HouseImageAds::Find(BannerId banner) {
    return banner >= 0 && banner < static_cast<BannerId>(banners_.size()) ? &banners_[banner]
                                                                          : nullptr;
}

const HouseImageAds::Banner* HouseImageAds::Find(BannerId banner) const {
    return const_cast<HouseImageAds*>(this)->Find(banner);
}

void HouseImageAds::LoadBanner(BannerId banner) {
    if (Banner* b = Find(banner)) b->loaded = initialized_;
}

void HouseImageAds::ShowBanner(BannerId banner) {
    if (Banner* b = Find(banner); b && b->loaded) b->strip->SetActive(true);
}

void HouseImageAds::HideBanner(BannerId banner) {
    if (Banner* b = Find(banner)) b->strip->SetActive(false);
}

bool HouseImageAds::IsBannerShown(BannerId banner) const {
    const Banner* b = Find(banner);
    return b && b->strip->activeSelf();
}

void HouseImageAds::LoadInterstitial(const std::string&) {
    interstitialLoaded_ = initialized_;
}

void HouseImageAds::ShowInterstitial(std::function<void()> closed) {
    if (!interstitialLoaded_) return;
    interstitialLoaded_ = false;
    cards.ShowInterstitial(std::move(closed));
}

void HouseImageAds::LoadRewardedVideo(const std::string&) {
    rewardedVideoLoaded_ = initialized_;
}

void HouseImageAds::ShowRewardedVideo(std::function<void()> rewarded) {
    if (!rewardedVideoLoaded_) return;
    rewardedVideoLoaded_ = false;
    cards.ShowRewarded([rewarded = std::move(rewarded)](ShowResult result) {
        if (result == ShowResult::Finished && rewarded) rewarded();
    });
}

}  // namespace game
