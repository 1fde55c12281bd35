#include "game/modes/PlayerScoreUGUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/modes/FixedText.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

constexpr int kTimeTrialMode = 3;
constexpr int kTwoWayMode = 1;
constexpr int kPolicePursuitMode = 2;
// Below this speed the ride earns nothing and the oncoming side is not timed.
constexpr float kScoringSpeed = 40.0f;
// At this speed the multiplier doubles.
constexpr float kFastSpeed = 100.0f;
// What a running pursuit adds to the multiplier.
constexpr int kPursuitBonus = 6;

}  // namespace

void PlayerScoreUGUI::Awake() {
    gameUIController =
        &engine::FindRequiredComponent<GameUIController>(*this, object_name::GuiController);
}

void PlayerScoreUGUI::Start() {
    Distance = keys::Distance.Get();
    keys::Distance.Set(0.0f);
    CurrentPlayerScore = keys::CurScore.Get();
    keys::CurScore.Set(0);
    typeOfGameMode = ModeIndex(keys::CurGamenMode.Get());
}

void PlayerScoreUGUI::Update() {
    NoteState();
}

void PlayerScoreUGUI::FixedUpdate() {
    NoteState();
    const GameState state = playerControls->CurrentGameState;
    if (state == GameState::Playing) PlayingStep();
    gameUIController->speedLbl->text = FixedText(playerControls->curSpeedMetric, 0);
    const bool rideEnded =
        state == GameState::Dead || (state == GameState::Stopped && !wasPausedSincePlaying);
    if (rideEnded && !isAllValsSavedToPlPrefs) SaveTotals();
}

void PlayerScoreUGUI::AddBonusScore(int addedScore) {
    CurrentPlayerScore += addedScore * multiplier_k;
}

void PlayerScoreUGUI::NoteState() {
    if (playerControls->CurrentGameState == GameState::Pause)
        wasPausedSincePlaying = true;
    else if (playerControls->CurrentGameState == GameState::Playing)
        wasPausedSincePlaying = false;
}

void PlayerScoreUGUI::PlayingStep() {
    // The time trial keeps multiplier 1 and never shows the badge.
    if (typeOfGameMode != kTimeTrialMode) {
        UpdateMultiplier();
        UpdateBadge();
        gameUIController->multiplierLabel->text = std::to_string(multiplier_k);
    }
    UpdateTimers();
    CountPoint();
    Distance += playerControls->curSpeedMetric * engine::Time::deltaTime();
    gameUIController->DistanceUILbl->text = FixedText(Distance * 0.001f, 1);
    gameUIController->PlayerScoreGUI->text = std::to_string(CurrentPlayerScore);
    isAllValsSavedToPlPrefs = false;
}

void PlayerScoreUGUI::UpdateMultiplier() {
    const PlayerControls& rider = *playerControls;
    multiplier_k = 1;
    if (typeOfGameMode == kTwoWayMode && rider.transform().position().x > 0.0f) multiplier_k *= 2;
    if (rider.curSpeedMetric >= kFastSpeed) multiplier_k *= 2;
    if (rider.isRearUpActive) multiplier_k *= 2;
    if (typeOfGameMode == kPolicePursuitMode && rider.pursuitActive) multiplier_k += kPursuitBonus;
}

void PlayerScoreUGUI::UpdateBadge() {
    engine::ui::Sprite& badge = *gameUIController->multiplierBgSprite;
    if (multiplier_k == 1) {
        badge.gameObject().SetActive(false);
        return;
    }
    // A slow rider keeps the badge as it was: it neither appears nor changes colour.
    if (playerControls->curSpeedMetric < kScoringSpeed) return;
    badge.gameObject().SetActive(true);
    engine::ui::Label& text = *gameUIController->multiplierLabel;
    if (multiplier_k == 2) {
        text.color = greenColorMultLbl;
        badge.color = greenColorMultBg;
    } else if (multiplier_k >= 4) {
        text.color = redColorMultLbl;
        badge.color = redColorMultBg;
    }
}

void PlayerScoreUGUI::UpdateTimers() {
    const PlayerControls& rider = *playerControls;
    const float step = engine::Time::deltaTime();
    if (typeOfGameMode == kTwoWayMode && rider.curSpeedMetric >= kScoringSpeed &&
        rider.transform().position().x > 0.0f)
        oppositeDirectionTime += step;
    if (typeOfGameMode == kPolicePursuitMode && rider.pursuitActive) policePursuitTime += step;
}

void PlayerScoreUGUI::CountPoint() {
    const float now = engine::Time::time();
    if (playerControls->curSpeedMetric < kScoringSpeed || now <= scoreCountNextIteration) return;
    ++CurrentPlayerScore;
    scoreCountNextIteration = now + scoreCountDelay / static_cast<float>(multiplier_k);
}

void PlayerScoreUGUI::SaveTotals() {
    keys::CurScore.Set(CurrentPlayerScore);
    keys::Distance.Set(Distance);
    keys::OppositeDirTime.Set(oppositeDirectionTime);
    keys::PolicePursuitTime.Set(policePursuitTime);
    isAllValsSavedToPlPrefs = true;
}

std::function<float()> ScoreDistanceFeed(const PlayerScoreUGUI& score) {
    return [&score] { return score.playerDistance(); };
}

}  // namespace game
