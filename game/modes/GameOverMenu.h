#pragma once
// The game-over screen's component, on the screen the HUD shows 1.7 s after a crash. When it
// first shows it reads the ride's totals from the five ride keys and zeroes them (so that
// playing again starts from 0), records a new best score for the mode, works out the money
// (RideEarnings) and presents the results line by line every 0.15 s with a sound per line;
// then it counts the money up, tick by tick with a sound each, every 0.04 s of physics steps.
// Behind the results the ride's camera, its HUD and the traffic go.
//
// Ways on: play again and main menu credit the money (SaveEarnedMoney, once); a continue,
// for 1500 money or after a rewarded video, writes the crashed ride's totals back into the
// ride keys and reloads the scene at once, so that the next ride goes on from its score and
// distance, and credits nothing. Once one way has been taken the others do nothing. Quitting
// the program while the screen shows credits the money as main menu would.
//
// The continue for money is offered (its button enabled) from 1000 money and costs 1500: a
// press with less says "Needs $1500". The video continue asks the ad controller for a
// rewarded video; when it has none to show (or the game has no ad controller) the screen says
// that no video is available.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/hud/GameOverActions.h"
#include "game/modes/RideEarnings.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::render {
class Camera;
}
namespace engine::ui {
class Button;
class Label;
class Widget;
}  // namespace engine::ui

namespace game {

class AdMobController;
class CheckNewChallenges;
class MessageBlock;

class GameOverMenu : public engine::Component, public GameOverActions {
  public:
    /// Money from which the continue for money is offered; it costs money::kContinuePrice.
    static constexpr int kContinueOfferedFrom = 1000;
    /// Between two result lines (game clock, s).
    static constexpr float kStepSeconds = 0.15f;

    // The result lines, filled in one after another.

    engine::ui::Label* scoreLbl = nullptr;
    engine::ui::Label* bestScoreLbl = nullptr;  ///< the mode's best score, this ride's included
    engine::ui::Label* distanceLbl = nullptr;   ///< thousands of units, one decimal
    engine::ui::Label* oppositeDirectionTimeLbl = nullptr;  ///< s, one decimal; "-" for none
    engine::ui::Label* closeOvertakesLbl = nullptr;         ///< "-" for none
    engine::ui::Label* policePursuitLbl = nullptr;          ///< s, one decimal; "-" for none
    engine::ui::Label* totalMoneyLbl = nullptr;             ///< the money counted so far
    engine::ui::Label* distanceMoneyLbl = nullptr;
    engine::ui::Label* oppositeDirectionTimeMoneyLbl = nullptr;
    engine::ui::Label* closeOvertakesMoneyLbl = nullptr;
    engine::ui::Label* policePursuitMoneyLbl = nullptr;
    std::shared_ptr<engine::AudioClip> scoreSound;     ///< once per result line
    std::shared_ptr<engine::AudioClip> scoreTicSound;  ///< at each tick of the counting
    engine::AudioSource* audioSource = nullptr;        ///< the screen's own, at the sound volume

    // The screen's parts.

    CheckNewChallenges* checkNewChallenges = nullptr;  ///< the challenge button's checker
    engine::ui::Button* saveMeMoneyButton = nullptr;   ///< continue for money
    MessageBlock* noAvailableVideoBlock_PT = nullptr;  ///< "no video available"
    MessageBlock* notEnoughMoneyBlock = nullptr;       ///< "Needs $1500"
    engine::GameObject* middleButtonsBlock = nullptr;  ///< the continues; not in a time trial
    /// Play again and the rest; in a time trial it takes the continues' place.
    engine::ui::Widget* bottomButtonsBlock = nullptr;
    /// The ride's HUD (the controls, the readouts, the cracked glass): hidden behind the
    /// results.
    std::vector<engine::GameObject*> rideHudGroups;
    /// Hands a new best score to the leaderboard; empty where the game has none.
    std::function<void(int score)> submitScore;
    /// The ad controller, found when the screen first shows; nullptr in a game without ads.
    AdMobController* adMobController = nullptr;

    // Found when the screen first shows: the traffic pool, and the rider's views.

    engine::GameObject* poolManager = nullptr;
    engine::render::Camera* gameCamera = nullptr;  ///< the rider's view
    engine::GameObject* rearCamera = nullptr;      ///< the mirrors' camera; some bikes have none

    // The ride, as the ride keys held it when the screen opened.

    int score = 0;
    float distance = 0.0f;
    float oppositeDirectionTime = 0.0f;  ///< s
    int closeOvertakes = 0;
    float policePursuitTime = 0.0f;  ///< s
    int tempStartScore = 0;          ///< written back for a continue, as the five below
    float tempStartDistance = 0.0f;
    float tempStartOppositeDirectionTime = 0.0f;
    int tempStartCloseOvertakes = 0;
    float tempStartpolicePursuitTime = 0.0f;
    bool isItTimeTrialMode = false;

    // The money.

    int totalMoney = 0;
    int distanceMoney = 0;
    int oppositeDirectionTimeMoney = 0;
    int closeOvertakesMoney = 0;
    int policePursuitTimeMoney = 0;
    bool allowCountMoney = false;    ///< the counting runs
    float countMoneyDelay = 0.04f;   ///< between ticks (s)
    double nextIterationTime = 0.0;  ///< physics clock after which the next tick is due
    int totalMoneyForCount = 0;      ///< money still to count
    bool isTotalMoneyForCountSetted = false;
    int countedMoney = 0;             ///< what the money label shows
    bool isEarnedMoneySaved = false;  ///< the ride's money has been credited
    bool isRideContinued = false;     ///< a continue has been bought

    /// Starts the results.
    void Start() override;
    /// The counting animation.
    void FixedUpdate() override;
    /// The program ending on this screen pays the ride, as main menu would.
    void OnApplicationQuit() override;

    void SaveMeMoneyBtn() override;
    void SaveMeFreeBtn() override;
    void SaveEarnedMoney() override;
    bool IsLeaving() const override { return isEarnedMoneySaved || isRideContinued; }
    /// A rewarded video watched to the end: the ride continues for free.
    void LoadSavedFreeGame() override;
    /// Writes the crashed ride's totals back into the five ride keys.
    void SaveMeFunctionality();
    /// Reads the five ride keys into the tempStart fields.
    void GetStartCollectionsVal();
    /// Ticks the challenges reached and shows the last one.
    void ShowChallengesPopup();

  private:
    /// Reads the ride, zeroes the ride keys, records the best score and works out the money;
    /// once, whichever comes first: the screen's start or a press in its first frame.
    void Prepare();
    engine::Routine PresentResults();
    void RecordBestScore();
    void HideRideBehindResults();
    void HideRideHud();
    void PlayScoreSound();
    void CountTick();
    void ReloadScene();

    bool isPrepared_ = false;
};

}  // namespace game
