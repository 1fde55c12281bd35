#pragma once
// The ad controller on "_AdMobController": the one place the game asks for an ad. Two
// services serve it: the mobile ads ("ImageAdsManager": the pause menu's banner, an
// interstitial, a rewarded video), which run only while the remote switch allows them
// (RemoteConfigCtrl), and the video ads ("VideoAdsManager"), which the switch does not gate.
// Both are the game's own house ads unless a build binds others; nothing leaves the machine.
//
// Where ads appear, and nowhere else (never during a ride): the banner while the ride is
// paused; an interstitial in four game overs of seven and when the player leaves a ride for
// the main menu; a rewarded video when the player asks to continue a crashed ride for one.
// Leaving a ride always ends in the main menu, ad or not; only a video watched to its end
// continues the ride. Every refusal by the switch is logged with the operation's name.
//
// Loading: the interstitial is asked for once at start (only when the switch allows it then)
// and again delayLoadTime after each one the mobile ads showed; the rewarded video likewise,
// but regardless of the switch.
//
// One lives for the whole run: the first registers itself and survives scene loads, a later
// one destroys its own object and leaves the first its loaded ads.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/services/MobileAdsProvider.h"
#include "game/services/VideoAdsProvider.h"

namespace game {

class AdMobController : public engine::Component {
  public:
    static AdMobController* Instance;  ///< the live controller; nullptr while there is none
    /// The controller on "_AdMobController", as the screens find it; nullptr in a game without
    /// ads.
    static AdMobController* Find();

    // What the ad services know the game by (build settings, ServiceSettings.h).

    std::string gameId;  ///< the video ads'; empty: no video ads
    std::string applicationId;
    std::string bannerUnitId;  ///< both banners
    std::string interstitialUnitId;
    std::string rewardedVideoUnitId;

    /// The services; found at start on "ImageAdsManager" and "VideoAdsManager" when not set.
    MobileAdsProvider* mobileAds = nullptr;
    VideoAdsProvider* videoAds = nullptr;

    MobileAdsProvider::BannerId banner = -1;          ///< along the bottom, over the pause menu
    MobileAdsProvider::BannerId bannerMainMenu = -1;  ///< bottom left; only ShowBannerMainMenu
    bool mainMenuBannerIsOnScreen = false;
    /// After an ad the mobile ads showed, the wait before the next is loaded (game clock, s).
    float delayLoadTime = 60.0f;

    /// Registers itself, or destroys a copy's object.
    void Awake() override;
    /// Sets the services up and loads the first ads.
    void Start() override;
    void OnDestroy() override;

    /// The mobile ads have a rewarded video loaded.
    bool isRewardedVideoReady() const;
    /// ShowRewardedVideo would show a video now: the video ads' rewarded placement is ready,
    /// or the mobile ads' video is loaded and the switch lets it run.
    bool CanShowRewardedVideo() const;

    void ShowBanner();
    void HideBanner();
    void ShowBannerMainMenu();
    void HideBannerMainMenu();
    /// The game-over screen's interstitial.
    void ShowInterstitialAd();
    /// One interstitial: the video ads' when one is ready, else the mobile ads' when allowed
    /// and loaded, else none.
    void ShowInterstitial();
    /// Leaving a ride: an interstitial when one is ready, then "MainMenu"; at once without.
    void ShowInterstitialAdBackToMMenu();
    /// A rewarded video; one watched to its end continues the crashed ride on the game-over
    /// screen then on screen.
    void ShowRewardedVideo();
    /// The main menu's quit: the program ends at once.
    void ShowInterstOnQuit();
    void LoadInterstitial();
    void LoadRewardedVideo();

  private:
    bool VideoAdReady(std::string_view placement = {}) const;
    bool InterstitialLoaded() const;
    void ShowMobileInterstitial(std::function<void()> closed);
    /// Logs how a video ad ended.
    static void LogResult(ShowResult result);
    /// The rewarded continue on the in-game HUD now on screen, when there is one.
    static void ContinueTheRide();
};

}  // namespace game
