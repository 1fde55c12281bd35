#pragma once
// The time trial, on "TimeTrialController" (the game scene's set-up clones it in the mode
// "TimeTrialMode" only). The ride is a race against a clock over 15000 of road: the clock
// starts with the bike's time (TimeTrialTable.h) and stands for the first 3.5 s while the
// rider already rides (the timer block slides in at 1.5 s, "GO!" shows at 3.5 s); each
// checkpoint passed, every 3000, adds the bike's next time and a bonus score, and each close
// overtake 0.1 s (MultiplierScoreTrigger). A gate stands over the road at the next checkpoint
// and moves on to the one after as the rider passes it, the last time to the finish.
//
// Reaching -15000 wins: the traffic and the ride music go, the victory music plays, and
// 1.5 s later the game-over screen is asked for with "WINNER" on it. The clock reaching 0
// loses: the traffic goes, "TIME IS UP" floats up, the loss tune plays and the screen is
// asked for at once with "Time is up". Either way the rider's state becomes Stopped, so the
// score hands the ride's totals on as after a crash, and the screen shows 1.7 s after it is
// asked for. A crash ends the ride the usual way, with no title written.
//
// The progress bar at the top shows where the rider is on the course: the bike icon moves
// along it and the section being ridden is green.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/modes/TimeTrialTable.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class GameUIController;
class PlayerControls;
class PlayerScoreUGUI;
class TimeTrialSplits;

class TimeTrialController : public engine::Component {
  public:
    static constexpr float kShowTimerDelay = 1.5f;  ///< the timer block slides in (s)
    static constexpr float kStartDelay = 3.5f;      ///< the clock starts (s)
    static constexpr float kWinDelay = 1.5f;        ///< from the finish to the title (s)
    static constexpr const char* kWinTitle = "WINNER";
    static constexpr const char* kLoseTitle = "Time is up";
    static constexpr float kTitleFontSize = 75.0f;

    // The course.

    engine::Prefab destinationPointPrefab;              ///< the gate over the road
    engine::GameObject* destinationPoint_GO = nullptr;  ///< its clone, at the next checkpoint
    float totalDistance = -15000.0f;                    ///< z of the finish
    float distanceK_UI = 0.0f;                          ///< the share of the course ridden
    bool is_1_CheckPointComplete = false;
    bool is_2_CheckPointComplete = false;
    bool is_3_CheckPointComplete = false;
    bool is_4_CheckPointComplete = false;
    bool is_5_CheckPointComplete = false;  ///< the finish

    // The rider, found at start by the tag "Player".

    engine::GameObject* player_GO = nullptr;
    engine::Transform* player_T = nullptr;
    PlayerControls* playerControls = nullptr;
    PlayerScoreUGUI* playerScore = nullptr;

    // Sounds and music.

    std::vector<std::shared_ptr<engine::AudioClip>> winBgMusicList;  ///< one is drawn
    std::shared_ptr<engine::AudioClip> curWinBgMusic;       ///< the victory music of this ride
    std::shared_ptr<engine::AudioClip> loseMusic;           ///< the tune of a loss
    engine::AudioSource* audioSourceCur = nullptr;          ///< the start signal and the time-up
    engine::AudioSource* audioSourceBgMusic = nullptr;      ///< the victory or loss music
    std::shared_ptr<engine::AudioClip> closeOvertakeSound;  ///< the start and time-up signal
    engine::GameObject* bgMusic = nullptr;  ///< the ride music "BgMusic"; none when it is off

    // The HUD: the progress bar's colours and the floating labels.

    GameUIController* gameUIController = nullptr;
    glm::vec4 greenColor{0.0f, 0.8745f, 0.2588f, 0.7059f};  ///< the section being ridden
    glm::vec4 whiteColor{1.0f, 1.0f, 1.0f, 0.7059f};        ///< the other sections
    engine::Prefab goLbl;                                   ///< "GO!" as the clock starts
    engine::Prefab addedNextIntervalTimeLabel_R;            ///< the time a checkpoint adds
    engine::Prefab addedCheckPointBonusScoreLabel_L;        ///< a checkpoint's bonus score
    engine::Prefab timeIsUpLabel;                           ///< "TIME IS UP"

    // The race.

    engine::GameObject* poolManager = nullptr;  ///< the traffic pool, found by name
    float timeToNextCheckpoint = 0.0f;          ///< the clock: seconds left
    int bikePowerLvl = 1;                       ///< 1 to 5, the row of the time table
    bool allowCountTime = false;                ///< the clock runs
    /// The split times and the ghost of the best run; none for a race without them.
    TimeTrialSplits* splits = nullptr;

    /// Puts the gate at the first checkpoint.
    void Awake() override;
    void Start() override;
    /// Progress bar, checkpoints, finish and clock, while the rider plays.
    void Update() override;
    /// A stopped rider steers no more.
    void LateUpdate() override;

    /// Adds seconds to the clock (0.1 for each close overtake).
    void AddTime(float addedTime);
    /// The gate moves on 3000.
    void SetNewCheckPoint();
    void ShowTimerBlock();
    void StartTrial();
    void PlayerWin();
    void PlayerLose();
    void GameOverWin();
    void GameOverLose();

    /// "WINNER" or "Time is up" once the race has ended so; empty before and after a crash.
    const std::string& result() const { return result_; }
    /// The checkpoint to pass next: 1 to 4, 5 for the finish, 6 once it is passed.
    int nextCheckpoint() const;
    /// Seconds since the scene started, the clock the splits and the ghost run on.
    float elapsed() const;

  private:
    std::array<bool*, 5> Marks();
    void UpdateProgressBar(float z);
    void PassMarks(float z);
    void CountDown();
    void ShowLabel(const engine::Prefab& label, const std::string& text);
    /// The title, the lighter backdrop and the results card of a time trial's game over.
    void GameOver(const char* title);

    std::string result_;
    float startClock_ = 0.0f;
    /// The bike's times, read once at the start: the stored name is a string to fetch.
    TimeTrialTimes times_;
};

}  // namespace game
