#include "game/services/HouseAdCard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game {

void HouseAdCard::Start() {
    shownAt_ = engine::Time::unscaledTime();
}

void HouseAdCard::OnDestroy() {
    if (onScreen) *onScreen = false;
}

float HouseAdCard::ShownFor() const {
    return engine::Time::unscaledTime() - shownAt_;
}

bool HouseAdCard::Dismiss() {
    if (dismissed_) return false;
    dismissed_ = true;
    engine::Destroy(&gameObject());
    return true;
}

void HouseInterstitialCard::Update() {
    const float left = kCloseAfter - ShownFor();
    if (left > 0.0f) {
        if (closeHintLbl) closeHintLbl->text = "Close in " + std::to_string(int(std::ceil(left)));
        return;
    }
    if (closeButton && !closeButton->activeSelf()) {
        closeButton->SetActive(true);
        if (closeHintLbl) closeHintLbl->gameObject().SetActive(false);
    }
}

void HouseInterstitialCard::Close() {
    // The button shows only after kCloseAfter; a scripted click before that finds nothing.
    if (ShownFor() < kCloseAfter || !Dismiss()) return;
    if (std::function<void()> done = std::exchange(closed, {})) done();
}

void HouseRewardedCard::Update() {
    const float done = std::clamp(ShownFor() / kLength, 0.0f, 1.0f);
    if (countdownLbl) countdownLbl->text = std::to_string(int(std::ceil(kLength * (1.0f - done))));
    if (progressBar) progressBar->fillAmount = done;
    if (runner) runner->position.x = runnerFrom + (runnerTo - runnerFrom) * done;
    if (done >= 1.0f) End(ShowResult::Finished);
}

void HouseRewardedCard::Skip() {
    End(ShowResult::Skipped);
}

void HouseRewardedCard::End(ShowResult result) {
    if (!Dismiss()) return;
    if (std::function<void(ShowResult)> done = std::exchange(ended, {})) done(result);
}

template <class Card>
Card* HouseAdCards::Show(const engine::Prefab& prefab) {
    engine::GameObject* root = engine::Instantiate(prefab);
    Card* card = root ? root->GetComponent<Card>() : nullptr;
    if (!card) {
        engine::Log::Error("The house ad \"" + prefab.name + "\" has no card to show");
        if (root) engine::Destroy(root);
        return nullptr;
    }
    card->onScreen = onScreen_;
    *onScreen_ = true;
    return card;
}

void HouseAdCards::ShowInterstitial(std::function<void()> closed) {
    // Without a card the player has nothing to close: whatever waits for it goes on.
    if (auto* card = Show<HouseInterstitialCard>(interstitialCard)) {
        card->closed = std::move(closed);
    } else if (closed) {
        closed();
    }
}

void HouseAdCards::ShowRewarded(std::function<void(ShowResult)> ended) {
    if (auto* card = Show<HouseRewardedCard>(rewardedCard)) {
        card->ended = std::move(ended);
    } else if (ended) {
        ended(ShowResult::Failed);
    }
}

}  // namespace game
