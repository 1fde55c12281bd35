#include "game/modes/GameOverMenu.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/MessageBlock.h"
#include "game/modes/FixedText.h"
#include "game/progress/CheckNewChallenges.h"
#include "game/progress/Money.h"
#include "game/ride/PlayerControls.h"
#include "game/services/AdMobController.h"

namespace game {
namespace {

/// The mode's best-score key; nullptr for a mode that keeps none.
const IntKey* BestScoreKey(std::string_view modeName) {
    if (modeName == mode::OneWayMode) return &keys::BestScore_OneWay;
    if (modeName == mode::TwoWayMode) return &keys::BestScore_TwoWays;
    if (modeName == mode::PolicePursuitMode) return &keys::BestScore_PolicePursuit;
    if (modeName == mode::TimeTrialMode) return &keys::BestScore_TimeTrial;
    return nullptr;
}

/// One decimal when there is something to show, else a dash.
std::string TimeOrDash(float seconds) {
    return seconds > 0.0f ? FixedText(seconds, 1) : "-";
}

}  // namespace

void GameOverMenu::Start() {
    StartRoutine(PresentResults());
}

void GameOverMenu::Prepare() {
    if (isPrepared_) return;
    isPrepared_ = true;
    const std::string modeName = keys::CurGamenMode.Get();
    engine::Log::Info("Game mode: " + modeName);
    audioSource->volume = keys::SoundVolSettings.Get();
    GetStartCollectionsVal();
    score = tempStartScore;
    distance = tempStartDistance;
    oppositeDirectionTime = tempStartOppositeDirectionTime;
    closeOvertakes = tempStartCloseOvertakes;
    policePursuitTime = tempStartpolicePursuitTime;
    if (modeName == mode::TimeTrialMode) {
        isItTimeTrialMode = true;
        middleButtonsBlock->SetActive(false);
        bottomButtonsBlock->position =
            middleButtonsBlock->GetComponent<engine::ui::Widget>()->position;
    }
    // What goes dark behind the results: the rider's view and its mirrors (some bikes have none).
    const PlayerControls& rider =
        engine::FindRequiredComponent<PlayerControls>(*this, object_name::Player);
    gameCamera = &engine::GetRequiredComponent<engine::render::Camera>(*this, *rider.CameraObject);
    rearCamera = rider.rearMirrorsCamGO;
    poolManager = &engine::FindRequired(*this, object_name::PoolManager);
    adMobController = AdMobController::Find();
    saveMeMoneyButton->SetInteractable(money::Balance() >= kContinueOfferedFrom);
    // From here a fresh ride starts from 0, whichever way the player goes on.
    keys::ResetRideCounters();
    RecordBestScore();
    scoreLbl->text = std::to_string(score);

    const RideEarnings earned =
        EarningsOf({score, distance, oppositeDirectionTime, closeOvertakes, policePursuitTime});
    distanceMoney = earned.distanceMoney;
    oppositeDirectionTimeMoney = earned.oppositeDirectionTimeMoney;
    closeOvertakesMoney = earned.closeOvertakesMoney;
    policePursuitTimeMoney = earned.policePursuitTimeMoney;
    totalMoney = earned.totalMoney;
    // A time trial keeps its view behind the results; its HUD goes at once.
    if (isItTimeTrialMode) HideRideHud();
}

engine::Routine GameOverMenu::PresentResults() {
    Prepare();
    co_await engine::Wait{kStepSeconds};
    distanceLbl->text = FixedText(distance * 0.001f, 1);
    PlayScoreSound();
    co_await engine::Wait{kStepSeconds};
    oppositeDirectionTimeLbl->text = TimeOrDash(oppositeDirectionTime);
    PlayScoreSound();
    co_await engine::Wait{kStepSeconds};
    closeOvertakesLbl->text = closeOvertakes > 0 ? std::to_string(closeOvertakes) : "-";
    PlayScoreSound();
    HideRideBehindResults();
    co_await engine::Wait{kStepSeconds};
    policePursuitLbl->text = TimeOrDash(policePursuitTime);
    PlayScoreSound();
    co_await engine::Wait{kStepSeconds};
    distanceMoneyLbl->text = std::to_string(distanceMoney);
    PlayScoreSound();
    co_await engine::Wait{kStepSeconds};
    oppositeDirectionTimeMoneyLbl->text = std::to_string(oppositeDirectionTimeMoney);
    PlayScoreSound();
    co_await engine::Wait{kStepSeconds};
    closeOvertakesMoneyLbl->text = std::to_string(closeOvertakesMoney);
    PlayScoreSound();
    co_await engine::Wait{kStepSeconds};
    policePursuitMoneyLbl->text = std::to_string(policePursuitTimeMoney);
    PlayScoreSound();
    allowCountMoney = true;
    co_await engine::Wait{kStepSeconds};
}

void GameOverMenu::RecordBestScore() {
    const IntKey* best = BestScoreKey(keys::CurGamenMode.Get());
    if (!best) return;
    if (!best->Exists() || best->Get() < score) {
        best->Set(score);
        if (submitScore) submitScore(score);
    }
    bestScoreLbl->text = std::to_string(best->Get());
}

void GameOverMenu::HideRideBehindResults() {
    if (!isItTimeTrialMode) {
        gameCamera->SetEnabled(false);
        if (rearCamera) rearCamera->SetActive(false);
        HideRideHud();
    }
    poolManager->SetActive(false);
}

void GameOverMenu::HideRideHud() {
    for (engine::GameObject* group : rideHudGroups) group->SetActive(false);
}

void GameOverMenu::PlayScoreSound() {
    audioSource->PlayOneShot(scoreSound);
}

void GameOverMenu::FixedUpdate() {
    if (allowCountMoney && !isTotalMoneyForCountSetted) {
        totalMoneyForCount = totalMoney;
        isTotalMoneyForCountSetted = true;
    }
    // Strictly later: a step that lands on the moment itself (its clock a rounding off) waits,
    // so at 0.02 s a step the ticks come every third step, never every second.
    constexpr double kSameMoment = 1e-6;
    if (!allowCountMoney || engine::Time::clock().fixedTime <= nextIterationTime + kSameMoment)
        return;
    CountTick();
}

void GameOverMenu::CountTick() {
    if (totalMoneyForCount < 1) {
        totalMoneyForCount = 0;
    } else {
        totalMoneyForCount = MoneyLeftAfterTick(totalMoneyForCount);
    }
    if (totalMoneyForCount == 0) allowCountMoney = false;
    countedMoney = totalMoney - totalMoneyForCount;
    totalMoneyLbl->text = std::to_string(countedMoney);
    audioSource->PlayOneShot(scoreTicSound);
    nextIterationTime = engine::Time::clock().fixedTime + countMoneyDelay;
}

void GameOverMenu::OnApplicationQuit() {
    // Closing the window on the results would otherwise lose the ride's money. A way already
    // taken has paid or continued, and SaveEarnedMoney pays nothing then.
    if (isPrepared_) SaveEarnedMoney();
}

void GameOverMenu::SaveEarnedMoney() {
    Prepare();
    if (IsLeaving()) return;
    money::Credit(totalMoney);
    isEarnedMoneySaved = true;
}

void GameOverMenu::SaveMeMoneyBtn() {
    Prepare();
    if (IsLeaving()) return;
    if (!money::CanAfford(money::kContinuePrice)) {
        notEnoughMoneyBlock->Show("Needs $" + std::to_string(money::kContinuePrice));
        return;
    }
    // The ride keys first: a program killed between the two writes loses the price at
    // worst, never gains a ride.
    SaveMeFunctionality();
    money::Spend(money::kContinuePrice);
    isRideContinued = true;
    ReloadScene();
}

void GameOverMenu::SaveMeFreeBtn() {
    Prepare();
    if (IsLeaving()) return;
    // Asked whether it can show one, not merely whether one is loaded: a loaded video the
    // switch keeps off would leave the press without an answer.
    if (adMobController && adMobController->CanShowRewardedVideo()) {
        adMobController->ShowRewardedVideo();
        return;
    }
    if (!noAvailableVideoBlock_PT->IsShowing())
        noAvailableVideoBlock_PT->Show("No video available right now");
}

void GameOverMenu::LoadSavedFreeGame() {
    Prepare();
    if (IsLeaving()) return;
    SaveMeFunctionality();
    isRideContinued = true;
    ReloadScene();
}

void GameOverMenu::SaveMeFunctionality() {
    keys::CurScore.Set(tempStartScore);
    keys::Distance.Set(tempStartDistance);
    keys::OppositeDirTime.Set(tempStartOppositeDirectionTime);
    keys::CloseOvertakes.Set(tempStartCloseOvertakes);
    keys::PolicePursuitTime.Set(tempStartpolicePursuitTime);
}

void GameOverMenu::GetStartCollectionsVal() {
    tempStartScore = keys::CurScore.Get();
    tempStartDistance = keys::Distance.Get();
    tempStartOppositeDirectionTime = keys::OppositeDirTime.Get();
    tempStartCloseOvertakes = keys::CloseOvertakes.Get();
    tempStartpolicePursuitTime = keys::PolicePursuitTime.Get();
}

void GameOverMenu::ShowChallengesPopup() {
    checkNewChallenges->CheckChallenges(distance);
}

void GameOverMenu::ReloadScene() {
    // At once and without the preloader: the same scene, by name.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

}  // namespace game
