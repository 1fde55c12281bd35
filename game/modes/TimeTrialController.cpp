#include "game/modes/TimeTrialController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPlayer.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/modes/FixedText.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/modes/TimeTrialSplits.h"
#include "game/modes/TimeTrialTable.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {
// The progress bar: the bike icon runs 500 virtual pixels, centred, at this height.
constexpr float kBarLength = 500.0f;
constexpr float kIconY = -77.89f;
// The game-over screen of a time trial lets more of the road show through.
constexpr float kBackdropAlpha = 0.498f;
constexpr float kBackdropFade = 1.2f;
constexpr float kResultsAlpha = 0.7922f;
}  // namespace

void TimeTrialController::Awake() {
    // The race's own clock starts with the scene, before any component's first frame, so the
    // splits and the ghost run on it from their start on.
    startClock_ = engine::Time::time();
    destinationPoint_GO =
        engine::Instantiate(destinationPointPrefab, {0.0f, 0.0f, kTimeTrialMarkZ[0]},
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void TimeTrialController::Start() {
    player_GO = &engine::FindRequiredWithTag(*this, tag::Player);
    player_T = &player_GO->transform();
    playerControls = &engine::GetRequiredComponent<PlayerControls>(*this, *player_GO);
    playerScore = &engine::GetRequiredComponent<PlayerScoreUGUI>(*this, *player_GO);
    gameUIController =
        &engine::FindRequiredComponent<GameUIController>(*this, object_name::GuiController);
    gameUIController->timeTrialScale_GO->SetActive(true);

    if (!winBgMusicList.empty()) {
        curWinBgMusic = winBgMusicList[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(winBgMusicList.size())))];
    }
    audioSourceBgMusic->clip = curWinBgMusic;
    audioSourceBgMusic->loop = true;
    audioSourceBgMusic->volume = audioSourceCur->volume = keys::MusicSettings.Get();

    Invoke(&TimeTrialController::ShowTimerBlock, kShowTimerDelay);
    Invoke(&TimeTrialController::StartTrial, kStartDelay);
    // The ride music is switched off for good when its volume is down.
    bgMusic = engine::GameObject::Find(object_name::BgMusic);
    // The traffic pool is the object named "PoolManager"; the tag of that name marks the
    // road's prop pools, which stay.
    poolManager = &engine::FindRequired(*this, object_name::PoolManager);

    times_ = TimeTrialTimesFor(keys::MotorbikeName.Get());
    bikePowerLvl = times_.bikePowerLvl;
    timeToNextCheckpoint = times_.start;
    gameUIController->timerLbl->text = FixedText(timeToNextCheckpoint, 1);
}

void TimeTrialController::Update() {
    if (playerControls->CurrentGameState != GameState::Playing) return;
    const float z = player_T->position().z;
    UpdateProgressBar(z);
    PassMarks(z);
    CountDown();
}

void TimeTrialController::LateUpdate() {
    if (playerControls->CurrentGameState != GameState::Stopped) return;
    playerControls->HorizontalMoveValue = 0.0f;
    playerControls->curSpin = 0.0f;
}

std::array<bool*, 5> TimeTrialController::Marks() {
    return {&is_1_CheckPointComplete, &is_2_CheckPointComplete, &is_3_CheckPointComplete,
            &is_4_CheckPointComplete, &is_5_CheckPointComplete};
}

int TimeTrialController::nextCheckpoint() const {
    const bool passed[] = {is_1_CheckPointComplete, is_2_CheckPointComplete,
                           is_3_CheckPointComplete, is_4_CheckPointComplete,
                           is_5_CheckPointComplete};
    int next = 1;
    while (next <= kTimeTrialMarks && passed[next - 1]) ++next;
    return next;
}

float TimeTrialController::elapsed() const {
    return engine::Time::time() - startClock_;
}

void TimeTrialController::UpdateProgressBar(float z) {
    GameUIController& hud = *gameUIController;
    distanceK_UI = z / totalDistance;
    hud.bikeIcon_T->position = {distanceK_UI * kBarLength - kBarLength / 2, kIconY};
    const int section = TimeTrialSection(z);
    engine::ui::Sprite* const flags[] = {hud.flag_1_Sprite, hud.flag_2_Sprite, hud.flag_3_Sprite,
                                         hud.flag_4_Sprite, hud.flag_5_Sprite};
    for (int i = 0; i < kTimeTrialMarks; ++i)
        flags[i]->color = i == section ? greenColor : whiteColor;
}

void TimeTrialController::PassMarks(float z) {
    const std::array<bool*, 5> marks = Marks();
    // Two marks passed in one frame are both handled, in order.
    for (int i = 0; i < kTimeTrialMarks - 1; ++i) {
        bool& passed = *marks[static_cast<size_t>(i)];
        if (passed || z > kTimeTrialMarkZ[static_cast<size_t>(i)]) continue;
        SetNewCheckPoint();
        const int bonus = kTimeTrialBonus[static_cast<size_t>(i)];
        ShowLabel(addedCheckPointBonusScoreLabel_L, "+" + std::to_string(bonus));
        playerScore->AddBonusScore(bonus);
        const float added = times_.checkpoints[static_cast<size_t>(i)];
        ShowLabel(addedNextIntervalTimeLabel_R, SecondsLabel(added));
        passed = true;
        timeToNextCheckpoint += added;
        if (splits) splits->MarkPassed(i, elapsed());
    }
    if (!is_5_CheckPointComplete && z <= totalDistance) {
        const int bonus = kTimeTrialBonus.back();
        ShowLabel(addedCheckPointBonusScoreLabel_L, "+" + std::to_string(bonus));
        playerScore->AddBonusScore(bonus);
        PlayerWin();
        is_5_CheckPointComplete = true;
        if (splits) splits->MarkPassed(kTimeTrialMarks - 1, elapsed());
    }
}

void TimeTrialController::CountDown() {
    // In the frame of the win the rider is already stopped: the clock stands.
    if (!allowCountTime || playerControls->CurrentGameState == GameState::Stopped) return;
    timeToNextCheckpoint -= engine::Time::deltaTime();
    if (timeToNextCheckpoint <= 0.0f) {
        timeToNextCheckpoint = 0.0f;
        playerControls->SetGameState(GameState::Stopped);
        PlayerLose();
        allowCountTime = false;
    }
    gameUIController->timerLbl->text = FixedText(timeToNextCheckpoint, 1);
}

void TimeTrialController::ShowLabel(const engine::Prefab& label, const std::string& text) {
    engine::GameObject* shown =
        engine::Instantiate(label, &gameUIController->centerAnchor->transform());
    if (!text.empty()) shown->GetComponentInChildren<engine::ui::Label>()->text = text;
}

void TimeTrialController::AddTime(float addedTime) {
    timeToNextCheckpoint += addedTime;
}

void TimeTrialController::SetNewCheckPoint() {
    engine::Transform& gate = destinationPoint_GO->transform();
    const glm::vec3 at = gate.position();
    gate.SetPosition({at.x, at.y, at.z - 3000.0f});
}

void TimeTrialController::ShowTimerBlock() {
    gameUIController->timeTrialGO_PT->PlayForward();
}

void TimeTrialController::StartTrial() {
    ShowLabel(goLbl, "");
    audioSourceCur->PlayOneShot(closeOvertakeSound);
    allowCountTime = true;
}

void TimeTrialController::PlayerWin() {
    result_ = kWinTitle;
    gameUIController->SetDeactivePauseBtn();
    Invoke(&TimeTrialController::GameOverWin, kWinDelay);
    poolManager->SetActive(false);
    if (bgMusic) bgMusic->SetActive(false);
    audioSourceBgMusic->Play();
    gameUIController->timeTrialGO_PT->PlayBackward();
    playerControls->SetGameState(GameState::Stopped);
}

void TimeTrialController::PlayerLose() {
    result_ = kLoseTitle;
    gameUIController->SetDeactivePauseBtn();
    poolManager->SetActive(false);
    gameUIController->timeTrialGO_PT->PlayBackward();
    playerControls->SetGameState(GameState::Stopped);
    GameOverLose();
    ShowLabel(timeIsUpLabel, "");
    destinationPoint_GO->SetActive(false);
    audioSourceCur->PlayOneShot(closeOvertakeSound);
    // The ride music gives way to the loss tune.
    if (bgMusic) bgMusic->SetActive(false);
    if (loseMusic) {
        audioSourceBgMusic->clip = loseMusic;
        audioSourceBgMusic->loop = false;
        audioSourceBgMusic->Play();
    }
}

void TimeTrialController::GameOverWin() {
    GameOver(kWinTitle);
}

void TimeTrialController::GameOverLose() {
    GameOver(kLoseTitle);
}

void TimeTrialController::GameOver(const char* title) {
    playerControls->TimeTrialWin();
    GameUIController& hud = *gameUIController;
    hud.gameOverTextLabel->text = title;
    hud.gameOverTextLabel->fontSize = kTitleFontSize;
    engine::ui::TweenColor& fade = *hud.gameOverMenuBG;
    fade.endColor.a = kBackdropAlpha;
    fade.duration = kBackdropFade;
    hud.resultBlockBG->color.a = kResultsAlpha;
    hud.SetActiveGameOverMenu();
}

}  // namespace game
