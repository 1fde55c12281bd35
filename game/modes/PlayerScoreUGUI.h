#pragma once
// The ride's score, on the rider object next to PlayerControls. In each physics step of a
// playing ride it derives the score multiplier from the mode, the speed, the wheelie and
// the police pursuit, adds a point whenever the multiplier's interval has passed (at 40 or
// more), integrates the distance and the time on the oncoming side and under pursuit, and
// writes speed, distance, score and the multiplier badge into the HUD.
//
// The ride's totals go to the settings store's ride keys ("CurScore", "Distance",
// "OppositeDirTime", "PolicePursuitTime") once, at the end of a ride: the first physics
// step in which the rider is Dead (a crash) or Stopped (the end of a time trial). The
// pause menu's restart and main-menu buttons stop the rider too, but the ride must not be
// handed on then: the restarted ride starts from score 0 and distance 0. Those buttons are
// only reachable while the rider is paused, and a time trial only ends while it is
// playing, so the score remembers whether it has seen the rider paused since it last saw
// it playing (wasPausedSincePlaying, watched every frame and every physics step): a Stopped
// that follows a pause writes nothing. A crash always writes.
//
// The score and distance of a continued ride come back from the store at the start, and
// the store's values are zeroed, so a later restart or a fresh ride starts from nothing.

#include <functional>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace game {

class GameUIController;
class PlayerControls;

class PlayerScoreUGUI : public engine::Component {
  public:
    int CurrentPlayerScore = 0;
    PlayerControls* playerControls = nullptr;  ///< the rider, set by the template
    float Distance = 0.0f;   ///< curSpeedMetric integrated over the ride's physics steps
    int typeOfGameMode = 0;  ///< 0 one-way, 1 two-way, 2 police pursuit, 3 time trial
    glm::vec4 greenColorMultBg{0.031f, 0.918f, 0.0f, 1.0f};   ///< badge at multiplier 2
    glm::vec4 greenColorMultLbl{0.008f, 0.294f, 0.0f, 1.0f};  ///< its text
    glm::vec4 redColorMultBg{0.918f, 0.0f, 0.0f, 1.0f};       ///< badge at 4 and more
    glm::vec4 redColorMultLbl{0.537f, 0.039f, 0.039f, 1.0f};  ///< its text
    int multiplier_k = 1;                  ///< score multiplier now; stays 1 in the time trial
    float oppositeDirectionTime = 0.0f;    ///< seconds on the oncoming side in this scene load
    float policePursuitTime = 0.0f;        ///< seconds under pursuit in this scene load
    bool isAllValsSavedToPlPrefs = false;  ///< totals written since the last playing step
    GameUIController* gameUIController = nullptr;  ///< the HUD, found at creation
    float scoreCountDelay = 0.2f;                  ///< seconds between points at multiplier 1
    float scoreCountNextIteration = 0.0f;          ///< game clock after which the next point is due
    /// The rider was seen paused since it was last seen playing: a Stopped now is a restart
    /// or a leave to the main menu, not the end of a ride.
    bool wasPausedSincePlaying = false;

    /// Finds the HUD "GUI_CONTROLLER", which must exist by then (see ScoreParts.h).
    void Awake() override;
    /// Takes over a continued ride's score and distance and reads the mode.
    void Start() override;
    /// Watches for a pause, which time scale 0 hides from the physics steps.
    void Update() override;
    void FixedUpdate() override;

    /// Adds addedScore times the multiplier now (close overtakes, time-trial checkpoints).
    void AddBonusScore(int addedScore);

    int playerScore() const { return CurrentPlayerScore; }
    float playerDistance() const { return Distance; }
    int Multiplier_k() const { return multiplier_k; }

  private:
    void NoteState();
    void PlayingStep();
    void UpdateMultiplier();
    void UpdateBadge();
    void UpdateTimers();
    void CountPoint();
    void SaveTotals();
};

/// The score's distance for the road world (WorldManager::scoreDistance); score must
/// outlive every call, as it does within one load of the game scene.
std::function<float()> ScoreDistanceFeed(const PlayerScoreUGUI& score);

}  // namespace game
