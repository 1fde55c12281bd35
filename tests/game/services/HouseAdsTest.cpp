// The game's own ads: the interstitial card closable only after 3 s of real time, the
// rewarded card's 5 s count with its skip, a card taken by a scene load telling nobody but
// its provider, and what the two house providers have ready when.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/services/HouseAdCard.h"
#include "game/services/HouseImageAds.h"
#include "game/services/HouseVideoAds.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// The smallest cards that work: the behaviour and the widgets it drives.
HouseAdCards SmallCards() {
    HouseAdCards cards;
    cards.interstitialCard = {
        "TestInterstitial", [](engine::Transform* parent) {
            engine::GameObject* root = engine::GameObject::Create("TestInterstitial", parent);
            auto* card = root->AddComponent<HouseInterstitialCard>();
            card->closeButton = engine::GameObject::Create("Close", &root->transform());
            card->closeButton->SetActive(false);
            card->closeHintLbl = engine::GameObject::Create("Hint", &root->transform())
                                     ->AddComponent<engine::ui::Label>();
            return root;
        }};
    cards.rewardedCard = {
        "TestRewarded", [](engine::Transform* parent) {
            engine::GameObject* root = engine::GameObject::Create("TestRewarded", parent);
            auto* card = root->AddComponent<HouseRewardedCard>();
            card->countdownLbl = engine::GameObject::Create("Count", &root->transform())
                                     ->AddComponent<engine::ui::Label>();
            card->progressBar = engine::GameObject::Create("Bar", &root->transform())
                                    ->AddComponent<engine::ui::Sprite>();
            card->runner = card->progressBar;
            card->runnerFrom = 0.0f;
            card->runnerTo = 500.0f;
            return root;
        }};
    return cards;
}

class HouseAdsTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    HouseAdsTest() {
        engine::SceneManager::Register("Screen", 0, [](engine::Scene&) {});
        engine.LoadSceneNow("Screen");
    }
    void Seconds(float seconds) {
        engine.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
    }
    template <class Card>
    static Card* Shown(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<Card>() : nullptr;
    }

    HouseAdCards cards = SmallCards();
};

TEST_F(HouseAdsTest, TheInterstitialClosesOnlyAfter3sOfRealTimeEvenOverAPausedRide) {
    int closed = 0;
    cards.ShowInterstitial([&] { ++closed; });
    EXPECT_TRUE(cards.OnScreen());
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.2f);
    auto* card = Shown<HouseInterstitialCard>("TestInterstitial");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->closeHintLbl->text, "Close in 2");
    Seconds(1.6f);
    EXPECT_FALSE(card->closeButton->activeSelf());
    card->Close();
    EXPECT_EQ(closed, 0) << "not before the button shows";
    Seconds(0.3f);
    EXPECT_TRUE(card->closeButton->activeSelf());
    EXPECT_FALSE(card->closeHintLbl->gameObject().activeSelf());
    card->Close();
    card->Close();
    EXPECT_EQ(closed, 1);
    engine.RunFrame(kFrame);
    EXPECT_EQ(Shown<HouseInterstitialCard>("TestInterstitial"), nullptr);
    EXPECT_FALSE(cards.OnScreen());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HouseAdsTest, TheRewardedCardCountsFiveSecondsDownToItsEndOrIsSkipped) {
    std::vector<ShowResult> ended;
    cards.ShowRewarded([&](ShowResult r) { ended.push_back(r); });
    engine.RunFrame(kFrame);
    auto* card = Shown<HouseRewardedCard>("TestRewarded");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->countdownLbl->text, "5");
    Seconds(2.5f);
    EXPECT_EQ(card->countdownLbl->text, "3");
    EXPECT_NEAR(card->progressBar->fillAmount, 0.5f, 0.02f);
    EXPECT_NEAR(card->runner->position.x, 250.0f, 10.0f);
    Seconds(2.6f);
    EXPECT_EQ(ended, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_FALSE(cards.OnScreen());

    ended.clear();
    cards.ShowRewarded([&](ShowResult r) { ended.push_back(r); });
    Seconds(1.0f);
    Shown<HouseRewardedCard>("TestRewarded")->Skip();
    Seconds(6.0f);
    EXPECT_EQ(ended, std::vector<ShowResult>{ShowResult::Skipped}) << "skipped, and only that";
}

TEST_F(HouseAdsTest, ACardTakenByASceneLoadEndsNothingAndFreesItsProvider) {
    bool called = false;
    cards.ShowInterstitial([&] { called = true; });
    cards.ShowRewarded([&](ShowResult) { called = true; });
    engine.RunFrame(kFrame);
    engine.LoadSceneNow("Screen");
    Seconds(6.0f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(cards.OnScreen());
}

TEST_F(HouseAdsTest, TheVideoAdsAreReadyOnlyWithAGameIdAndWhileNoCardOfTheirsShows) {
    auto* video = engine::GameObject::Create("VideoAdsManager")->AddComponent<HouseVideoAds>();
    video->cards = SmallCards();
    video->Initialize("", false);
    EXPECT_FALSE(video->IsReady());
    std::optional<ShowResult> result;
    video->Show("rewardedVideo", [&](ShowResult r) { result = r; });
    EXPECT_EQ(result, ShowResult::Failed);

    video->Initialize("house", false);
    EXPECT_TRUE(video->IsReady());
    EXPECT_TRUE(video->IsReady("rewardedVideo"));
    EXPECT_FALSE(video->IsReady("somewhereElse"));
    result.reset();
    video->Show("", [&](ShowResult r) { result = r; });
    EXPECT_FALSE(video->IsReady("rewardedVideo")) << "one card at a time";
    Seconds(3.1f);
    Shown<HouseInterstitialCard>("TestInterstitial")->Close();
    EXPECT_EQ(result, ShowResult::Finished) << "closing the interstitial is its end";
    engine.RunFrame(kFrame);
    EXPECT_TRUE(video->IsReady());
}

TEST_F(HouseAdsTest, TheImageAdsLoadOnceInitializedAndAShownAdIsUsedUp) {
    engine::GameObject* object = engine::GameObject::Create("ImageAdsManager");
    auto* ads = object->AddComponent<HouseImageAds>();
    ads->cards = SmallCards();
    ads->bannerStrip = {"Strip", [](engine::Transform* parent) {
                            engine::GameObject* strip = engine::GameObject::Create("Strip", parent);
                            strip->AddComponent<engine::ui::Sprite>();
                            return strip;
                        }};
    ads->LoadInterstitial("unit");
    EXPECT_FALSE(ads->IsInterstitialLoaded()) << "not before the service is set up";

    ads->Initialize("app");
    const MobileAdsProvider::BannerId bottom = ads->CreateBanner("unit", BannerPosition::Bottom);
    const MobileAdsProvider::BannerId corner =
        ads->CreateBanner("unit", BannerPosition::BottomLeft);
    ads->ShowBanner(bottom);
    EXPECT_FALSE(ads->IsBannerShown(bottom)) << "not loaded";
    ads->LoadBanner(bottom);
    ads->ShowBanner(bottom);
    EXPECT_TRUE(ads->IsBannerShown(bottom));
    EXPECT_FALSE(ads->IsBannerShown(corner));
    const auto& strips = object->transform().children();
    ASSERT_EQ(strips.size(), 2u) << "the strips live under the provider, through every scene";
    EXPECT_EQ(strips[0]->gameObject().GetComponent<engine::ui::Sprite>()->anchor,
              engine::ui::Anchor::Bottom);
    EXPECT_EQ(strips[1]->gameObject().GetComponent<engine::ui::Sprite>()->anchor,
              engine::ui::Anchor::BottomLeft);

    ads->LoadInterstitial("unit");
    ads->LoadRewardedVideo("unit");
    int rewards = 0;
    ads->ShowRewardedVideo([&] { ++rewards; });
    EXPECT_FALSE(ads->IsRewardedVideoLoaded());
    Seconds(1.0f);
    Shown<HouseRewardedCard>("TestRewarded")->Skip();
    engine.RunFrame(kFrame);
    EXPECT_EQ(rewards, 0) << "skipped: no reward";
    ads->ShowRewardedVideo([&] { ++rewards; });
    Seconds(6.0f);
    EXPECT_EQ(rewards, 0) << "used up: nothing shown";
    ads->LoadRewardedVideo("unit");
    ads->ShowRewardedVideo([&] { ++rewards; });
    Seconds(5.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads->IsInterstitialLoaded());
}

}  // namespace
}  // namespace game
