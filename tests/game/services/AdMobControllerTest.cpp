// The ad controller between the remote switch and the two ad services: what it loads at
// start with the switch's fetch still out, which service an interstitial comes from, that
// leaving a ride always ends in the main menu, that only a rewarded video watched to its end
// continues the ride, and that a second controller leaves the first its ads.

#include "game/services/AdMobController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "game/services/RemoteConfigCtrl.h"
#include "tests/game/services/FakeAdServices.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AdMobControllerTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    AdMobControllerTest() {
        engine::SceneManager::Register(
            "Ride", 0, [](engine::Scene&) { engine::GameObject::Create("RideMarker"); });
        engine::SceneManager::Register(
            "MainMenu", 1, [](engine::Scene&) { engine::GameObject::Create("MenuMarker"); });
        engine.LoadSceneNow("Ride");
    }

    /// The services as the start-up chain makes them (kept through scene loads), the switch's
    /// fetch still out, and a HUD that counts continues; then the frame in which they start.
    void MakeServices() {
        engine::Instantiate(engine::Prefab{
            "Services", [this](engine::Transform*) {
                auto* remote = engine::GameObject::Create("RemoteConfigCtrl")
                                   ->AddComponent<RemoteConfigCtrl>();
                auto manual = std::make_unique<ManualRemoteConfig>();
                source = manual.get();
                remote->remoteConfig = std::move(manual);
                mobile = Kept("ImageAdsManager")->AddComponent<FakeMobileAds>();
                video = Kept("VideoAdsManager")->AddComponent<FakeVideoAds>();
                ads =
                    engine::GameObject::Create("_AdMobController")->AddComponent<AdMobController>();
                ads->gameId = "house";
                hud = Kept("GUI_CONTROLLER")->AddComponent<CountingContinue>();
                return &ads->gameObject();
            }});
        Frames(1);
    }
    static engine::GameObject* Kept(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        engine::DontDestroyOnLoad(object);
        return object;
    }
    /// Everything MakeServices made goes, for the next case of a table.
    void DropServices() {
        for (engine::Component* made : std::initializer_list<engine::Component*>{
                 RemoteConfigCtrl::Instance, mobile, video, ads, hud})
            if (made) engine::Destroy(&made->gameObject());
        Frames(1);
        mobile = nullptr;
        video = nullptr;
        ads = nullptr;
        hud = nullptr;
    }
    void SwitchOn() {
        source->values["SetAdmobOn"] = true;
        source->Complete(ConfigOrigin::Remote);
    }
    void Frames(int count) { engine.RunFrames(count, kFrame); }
    bool InMainMenu() const { return engine::GameObject::Find("MenuMarker") != nullptr; }
    static int Count(const engine::LogCapture& log, const std::string& message) {
        return static_cast<int>(std::ranges::count(log.Messages(), message));
    }

    ManualRemoteConfig* source = nullptr;
    FakeMobileAds* mobile = nullptr;
    FakeVideoAds* video = nullptr;
    AdMobController* ads = nullptr;
    CountingContinue* hud = nullptr;
};

TEST_F(AdMobControllerTest, BeforeTheSwitchsFetchCompletesNoInterstitialLoadsAndBannersStayHidden) {
    engine::LogCapture log;
    MakeServices();
    ASSERT_EQ(AdMobController::Instance, ads);
    EXPECT_EQ(video->initializedWith, "house");
    EXPECT_TRUE(mobile->initialized);
    ASSERT_EQ(mobile->bannerShown.size(), 2u) << "the banner and the main menu's";
    EXPECT_EQ(mobile->bannerLoaded, (std::vector<bool>{true, true}));
    EXPECT_EQ(mobile->bannerShown, (std::vector<bool>{false, false}));
    EXPECT_EQ(mobile->interstitialLoads, 0);
    EXPECT_EQ(Count(log, "LoadInterstitial() Admob isn't allowed"), 1);
    EXPECT_EQ(mobile->rewardedVideoLoads, 1) << "the video is asked for whatever the switch";
    EXPECT_EQ(Count(log, "LoadRewardedVideo"), 1);

    ads->ShowBanner();
    ads->ShowBannerMainMenu();
    EXPECT_EQ(mobile->bannerShown, (std::vector<bool>{false, false}));
    EXPECT_EQ(Count(log, "ShowBanner() Admob isn't allowed"), 1);
    EXPECT_EQ(Count(log, "ShowBannerMainMenu() Admob isn't allowed"), 1);
    EXPECT_FALSE(ads->CanShowRewardedVideo()) << "a loaded video the switch keeps off";

    // The fetch lands while the run is under way: the banner shows from then on, but the
    // interstitial, asked for only at start, waits for one shown to be asked for again.
    SwitchOn();
    ads->ShowBanner();
    EXPECT_EQ(mobile->bannerShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(Count(log, "Show Admob banner"), 1);
    ads->HideBanner();
    EXPECT_EQ(mobile->bannerShown, (std::vector<bool>{false, false}));
    EXPECT_EQ(Count(log, "Hide banner"), 1);
    EXPECT_EQ(mobile->interstitialLoads, 0);
    EXPECT_TRUE(ads->CanShowRewardedVideo());
}

TEST_F(AdMobControllerTest, TheInterstitialComesFromTheVideoAdsWhenReadyWhateverTheSwitch) {
    struct Case {
        bool switchOn;
        bool videoReady;
        const char* expected;  ///< "video", "mobile" or "none"
    };
    for (const Case& c : {Case{false, true, "video"}, Case{true, true, "video"},
                          Case{true, false, "mobile"}, Case{false, false, "none"}}) {
        SCOPED_TRACE(std::string(c.switchOn ? "on" : "off") + (c.videoReady ? ", ready" : ""));
        MakeServices();
        if (c.switchOn) SwitchOn();
        // Loaded whatever the switch, to show that the switch alone keeps it back.
        mobile->interstitialLoaded = true;
        if (c.videoReady) video->ready.insert("");
        engine::LogCapture log;
        ads->ShowInterstitialAd();
        EXPECT_EQ(Count(log, "InterstitialShow"), 1);
        const std::string shown = !video->shown.empty()            ? "video"
                                  : mobile->interstitialsShown > 0 ? "mobile"
                                                                   : "none";
        EXPECT_EQ(shown, c.expected);
        if (!video->shown.empty()) {
            EXPECT_EQ(video->shown[0], "") << "the default placement";
        }
        DropServices();
    }
}

TEST_F(AdMobControllerTest, AnInterstitialShownByTheMobileAdsIsLoadedAgain60sLater) {
    MakeServices();
    SwitchOn();
    mobile->interstitialLoaded = true;
    ads->ShowInterstitial();
    ASSERT_EQ(mobile->interstitialsShown, 1);
    Frames(static_cast<int>(59.5f / kFrame));
    EXPECT_EQ(mobile->interstitialLoads, 0);
    Frames(60);
    EXPECT_EQ(mobile->interstitialLoads, 1);
    EXPECT_TRUE(mobile->interstitialLoaded);
}

TEST_F(AdMobControllerTest, LeavingARideWithNothingReadyLoadsTheMainMenuAtOnce) {
    for (bool switchOn : {false, true}) {
        SCOPED_TRACE(switchOn);
        MakeServices();
        if (switchOn) SwitchOn();  // allowed, but no interstitial loaded
        ads->ShowInterstitialAdBackToMMenu();
        Frames(1);
        EXPECT_TRUE(InMainMenu());
        EXPECT_EQ(mobile->interstitialsShown, 0);
        EXPECT_TRUE(video->shown.empty());
        engine.LoadSceneNow("Ride");
        DropServices();
    }
}

TEST_F(AdMobControllerTest, LeavingARideAfterAnAdLoadsTheMainMenuHoweverTheAdEnds) {
    struct Case {
        ShowResult result;
        const char* logged;
    };
    for (const Case& c : {Case{ShowResult::Finished, "The ad was successfully shown."},
                          Case{ShowResult::Skipped, "The ad was skipped before reaching the end."},
                          Case{ShowResult::Failed, "The ad failed to be shown."}}) {
        SCOPED_TRACE(c.logged);
        MakeServices();
        video->ready.insert("");
        ads->ShowInterstitialAdBackToMMenu();
        Frames(3);
        EXPECT_FALSE(InMainMenu()) << "not while the ad shows";
        engine::LogCapture log;
        video->endShown(c.result);
        EXPECT_EQ(Count(log, c.logged), 1);
        Frames(1);
        EXPECT_TRUE(InMainMenu());
        engine.LoadSceneNow("Ride");
        DropServices();
    }

    // The mobile ads' interstitial: the menu when it is closed.
    MakeServices();
    SwitchOn();
    mobile->interstitialLoaded = true;
    ads->ShowInterstitialAdBackToMMenu();
    Frames(3);
    ASSERT_EQ(mobile->interstitialsShown, 1);
    EXPECT_FALSE(InMainMenu());
    mobile->closeInterstitial();
    Frames(1);
    EXPECT_TRUE(InMainMenu());
}

TEST_F(AdMobControllerTest, OnlyARewardedVideoWatchedToItsEndContinuesTheRide) {
    for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished}) {
        MakeServices();
        video->ready.insert("rewardedVideo");
        ASSERT_TRUE(ads->CanShowRewardedVideo());
        ads->ShowRewardedVideo();
        ASSERT_EQ(video->shown, std::vector<std::string>{"rewardedVideo"});
        video->endShown(result);
        EXPECT_EQ(hud->continues, result == ShowResult::Finished ? 1 : 0);
        DropServices();
    }
}

TEST_F(AdMobControllerTest, TheMobileAdsRewardedVideoRunsOnlyWithTheSwitchAndComesBack60sLater) {
    MakeServices();
    ads->ShowRewardedVideo();
    EXPECT_EQ(mobile->rewardedVideosShown, 0) << "loaded, but the switch is off";

    SwitchOn();
    ads->ShowRewardedVideo();
    ASSERT_EQ(mobile->rewardedVideosShown, 1);
    EXPECT_FALSE(ads->CanShowRewardedVideo()) << "used up";
    EXPECT_EQ(hud->continues, 0) << "not before the reward";
    mobile->rewardVideo();
    EXPECT_EQ(hud->continues, 1);
    Frames(static_cast<int>(60.5f / kFrame));
    EXPECT_EQ(mobile->rewardedVideoLoads, 2);
    EXPECT_TRUE(ads->CanShowRewardedVideo());
}

TEST_F(AdMobControllerTest, ASecondControllerDestroysItselfAndTheFirstKeepsItsAds) {
    MakeServices();
    SwitchOn();
    ads->LoadInterstitial();
    ASSERT_TRUE(mobile->interstitialLoaded);
    const int loadsBefore = mobile->interstitialLoads;
    AdMobController* first = ads;

    // A later scene with a controller of its own.
    engine::GameObject* copy = nullptr;
    engine::SceneManager::Register("WithAds", 3, [&copy](engine::Scene&) {
        copy = engine::GameObject::Create("_AdMobController");
        copy->AddComponent<AdMobController>();
    });
    engine.LoadSceneNow("WithAds");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isDestroyed()) << "as it wakes";
    Frames(2);
    EXPECT_EQ(AdMobController::Instance, first);
    EXPECT_EQ(AdMobController::Find(), first);
    EXPECT_EQ(mobile->interstitialLoads, loadsBefore) << "the copy loaded nothing";
    EXPECT_EQ(mobile->bannerShown.size(), 2u) << "nor made banners";
    EXPECT_TRUE(mobile->interstitialLoaded);
    first->ShowInterstitialAd();
    EXPECT_EQ(mobile->interstitialsShown, 1);
}

TEST_F(AdMobControllerTest, QuittingFromTheMenuEndsTheProgram) {
    MakeServices();
    ads->ShowInterstOnQuit();
    Frames(1);
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace game
