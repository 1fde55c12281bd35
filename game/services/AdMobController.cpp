#include "game/services/AdMobController.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Application.h"
#include "game/core/GameNames.h"
#include "game/core/MainMenuScene.h"
#include "game/services/RemoteConfigCtrl.h"
#include "game/services/RewardedContinue.h"

namespace game {
namespace {

template <class Service>
Service* FindService(std::string_view objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    return object ? object->GetComponent<Service>() : nullptr;
}

bool Allowed() {
    return RemoteConfigCtrl::IsAdmobAllowed();
}

/// True when the switch refuses the operation, which the log then says by its name
/// ("ShowBanner() Admob isn't allowed").
bool Refused(std::string_view operation) {
    if (Allowed()) return false;
    engine::Log::Info(std::string(operation) + "() Admob isn't allowed");
    return true;
}

}  // namespace

AdMobController* AdMobController::Instance = nullptr;

AdMobController* AdMobController::Find() {
    return FindService<AdMobController>(object_name::AdMobController);
}

void AdMobController::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AdMobController::Start() {
    // A copy on its way out sets nothing up: the services are the live controller's.
    if (Instance != this) return;
    if (!mobileAds) mobileAds = FindService<MobileAdsProvider>(object_name::ImageAdsManager);
    if (!videoAds) videoAds = FindService<VideoAdsProvider>(object_name::VideoAdsManager);
    if (!mobileAds) engine::Log::Warning("The ad controller finds no mobile ads: it shows none");
    if (videoAds && videoAds->IsSupported()) videoAds->Initialize(gameId, false);
    if (mobileAds) {
        mobileAds->Initialize(applicationId);
        banner = mobileAds->CreateBanner(bannerUnitId, BannerPosition::Bottom);
        bannerMainMenu = mobileAds->CreateBanner(bannerUnitId, BannerPosition::BottomLeft);
        for (const MobileAdsProvider::BannerId each : {banner, bannerMainMenu}) {
            mobileAds->LoadBanner(each);
            mobileAds->HideBanner(each);
        }
    }
    LoadInterstitial();
    LoadRewardedVideo();
}

void AdMobController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool AdMobController::VideoAdReady(std::string_view placement) const {
    return videoAds && videoAds->IsReady(placement);
}

bool AdMobController::InterstitialLoaded() const {
    return mobileAds && mobileAds->IsInterstitialLoaded();
}

bool AdMobController::isRewardedVideoReady() const {
    return mobileAds && mobileAds->IsRewardedVideoLoaded();
}

bool AdMobController::CanShowRewardedVideo() const {
    return VideoAdReady(VideoAdsProvider::kRewardedVideo) || (Allowed() && isRewardedVideoReady());
}

void AdMobController::ShowBanner() {
    if (Refused("ShowBanner")) return;
    engine::Log::Info("Show Admob banner");
    if (mobileAds) mobileAds->ShowBanner(banner);
}

void AdMobController::HideBanner() {
    if (Refused("HideBanner")) return;
    engine::Log::Info("Hide banner");
    if (mobileAds) mobileAds->HideBanner(banner);
}

void AdMobController::ShowBannerMainMenu() {
    if (Refused("ShowBannerMainMenu")) return;
    engine::Log::Info("Show bannerMainMenu");
    mainMenuBannerIsOnScreen = true;
    if (mobileAds) mobileAds->ShowBanner(bannerMainMenu);
}

void AdMobController::HideBannerMainMenu() {
    if (Refused("HideBannerMainMenu")) return;
    engine::Log::Info("Hide banner");
    mainMenuBannerIsOnScreen = false;
    if (mobileAds) mobileAds->HideBanner(bannerMainMenu);
}

void AdMobController::ShowInterstitialAd() {
    ShowInterstitial();
}

void AdMobController::ShowInterstitial() {
    engine::Log::Info("InterstitialShow");
    if (VideoAdReady()) {
        videoAds->Show({}, [](ShowResult) {});
        return;
    }
    if (Allowed() && InterstitialLoaded()) ShowMobileInterstitial({});
}

void AdMobController::ShowMobileInterstitial(std::function<void()> closed) {
    mobileAds->ShowInterstitial(std::move(closed));
    Invoke(&AdMobController::LoadInterstitial, delayLoadTime);
}

void AdMobController::ShowInterstitialAdBackToMMenu() {
    if (VideoAdReady()) {
        videoAds->Show({}, [](ShowResult result) {
            LogResult(result);
            LoadMainMenuScene();
        });
        return;
    }
    if (!Allowed() || !InterstitialLoaded()) {
        LoadMainMenuScene();
        return;
    }
    engine::Log::Info("InterstitialShow");
    ShowMobileInterstitial([] { LoadMainMenuScene(); });
}

void AdMobController::ShowRewardedVideo() {
    engine::Log::Info("ShowRewardedVideo");
    if (VideoAdReady(VideoAdsProvider::kRewardedVideo)) {
        videoAds->Show(VideoAdsProvider::kRewardedVideo, [](ShowResult result) {
            LogResult(result);
            if (result == ShowResult::Finished) ContinueTheRide();
        });
        return;
    }
    if (Allowed() && isRewardedVideoReady()) {
        mobileAds->ShowRewardedVideo([] { ContinueTheRide(); });
        Invoke(&AdMobController::LoadRewardedVideo, delayLoadTime);
    }
}

void AdMobController::ShowInterstOnQuit() {
    engine::render::Application::Quit();
}

void AdMobController::LoadInterstitial() {
    if (Refused("LoadInterstitial")) return;
    engine::Log::Info("InterstitialLoad");
    if (mobileAds) mobileAds->LoadInterstitial(interstitialUnitId);
}

void AdMobController::LoadRewardedVideo() {
    engine::Log::Info("LoadRewardedVideo");
    if (mobileAds) mobileAds->LoadRewardedVideo(rewardedVideoUnitId);
}

void AdMobController::LogResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            engine::Log::Error("The ad failed to be shown.");
            break;
        case ShowResult::Skipped:
            engine::Log::Info("The ad was skipped before reaching the end.");
            break;
        case ShowResult::Finished:
            engine::Log::Info("The ad was successfully shown.");
            break;
    }
}

void AdMobController::ContinueTheRide() {
    engine::GameObject* hud = engine::GameObject::Find(object_name::GuiController);
    RewardedContinue* screen = hud ? hud->GetComponent<RewardedContinue>() : nullptr;
    if (screen) screen->LoadSavedFreeGame();
}

}  // namespace game
