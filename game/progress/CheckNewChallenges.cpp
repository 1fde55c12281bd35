#include "game/progress/CheckNewChallenges.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "game/progress/ChallengeTable.h"

namespace game {
namespace {

/// Ticks the family's challenges from its first up to and including this one, lowest first.
void TickUpTo(size_t reached) {
    const std::array<Challenge, kChallengeCount>& all = Challenges();
    for (size_t i = 0; i <= reached; ++i) {
        if (all[i].family == all[reached].family) all[i].tick->Set(1);
    }
}

}  // namespace

void CheckNewChallenges::Start() {
    engine::Log::Info("CheckNewChallenges Start");
}

void CheckNewChallenges::CheckChallenges(std::optional<float> rideDistance) {
    const std::array<Challenge, kChallengeCount>& all = Challenges();
    for (size_t i = 0; i < all.size(); ++i) {
        const Challenge& challenge = all[i];
        if (challenge.tick->Get() != 0) continue;
        if (ChallengeCounter(challenge.family, rideDistance) < challenge.threshold) continue;
        showPopup = true;
        if (lastOpenedChallengeText1) lastOpenedChallengeText1->text = challenge.title;
        if (lastOpenedChallengeText2) lastOpenedChallengeText2->text = challenge.secondLine;
        TickUpTo(i);
    }
    if (!showPopup) return;
    if (challengesPopupTP) challengesPopupTP->PlayForward();
    // A pass while the notice is up gives the new texts their full time, not the rest of
    // the earlier pass's.
    CancelInvoke(&CheckNewChallenges::HidePopup);
    Invoke(&CheckNewChallenges::HidePopup, kNoticeSeconds);
}

void CheckNewChallenges::HidePopup() {
    if (challengesPopupTP) challengesPopupTP->PlayBackward();
    showPopup = false;
}

}  // namespace game
