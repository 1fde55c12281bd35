// The score: the multiplier of each mode, the badge, the point rate, distance and timers,
// and the ride keys written once at a ride's end and never for a pause or a restart.
#include "game/modes/PlayerScoreUGUI.h"

#include <gtest/gtest.h>

#include <string>

#include "ScoreScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

constexpr glm::vec4 kGreenBg{0.031f, 0.918f, 0.0f, 1.0f};
constexpr glm::vec4 kGreenText{0.008f, 0.294f, 0.0f, 1.0f};
constexpr glm::vec4 kRedBg{0.918f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRedText{0.537f, 0.039f, 0.039f, 1.0f};

/// What the rider shows the score in one case.
struct Ride {
    std::string_view mode;
    float speed;
    float x = 0.0f;  ///< lateral position; the oncoming side is x > 0
    bool wheelie = false;
    bool pursuit = false;
};

std::string Describe(const Ride& r) {
    return std::string(r.mode) + " speed " + std::to_string(r.speed) + " x " + std::to_string(r.x) +
           (r.wheelie ? " wheelie" : "") + (r.pursuit ? " pursuit" : "");
}

void Apply(ScoreScene& scene, const Ride& r) {
    scene.rider->curSpeedMetric = r.speed;
    scene.rider->transform().SetPosition({r.x, 0.0f, 0.0f});
    scene.rider->isRearUpActive = r.wheelie;
    scene.rider->pursuitActive = r.pursuit;
}

class PlayerScoreTest : public testing::Test {
  protected:
    void Start(const Ride& r) {
        scene.Begin(r.mode);
        Apply(scene, r);
    }
    /// Marks the ride keys, so that a write shows.
    void MarkRideKeys() {
        keys::CurScore.Set(-1);
        keys::Distance.Set(-1.0f);
        keys::OppositeDirTime.Set(-1.0f);
        keys::PolicePursuitTime.Set(-1.0f);
    }
    void ExpectRideKeysUntouched() {
        EXPECT_EQ(keys::CurScore.Get(), -1);
        EXPECT_EQ(keys::Distance.Get(), -1.0f);
        EXPECT_EQ(keys::OppositeDirTime.Get(), -1.0f);
        EXPECT_EQ(keys::PolicePursuitTime.Get(), -1.0f);
    }
    void ExpectRideKeysHoldTheTotals() {
        EXPECT_EQ(keys::CurScore.Get(), score.CurrentPlayerScore);
        EXPECT_EQ(keys::Distance.Get(), score.Distance);
        EXPECT_EQ(keys::OppositeDirTime.Get(), score.oppositeDirectionTime);
        EXPECT_EQ(keys::PolicePursuitTime.Get(), score.policePursuitTime);
    }
    void SetState(GameState state) { scene.rider->SetGameState(state); }

    ScoreScene scene;
    PlayerScoreUGUI& score = *scene.parts.score;
    GameUIController& hud = *scene.hud;
};

TEST(PlayerScoreMultiplierTest, EachModeDoublesAndAddsByItsOwnRules) {
    struct Case {
        Ride ride;
        int multiplier;
    };
    const Case cases[] = {
        {{mode::OneWayMode, 99.9f}, 1},
        {{mode::OneWayMode, 100.0f}, 2},
        {{mode::OneWayMode, 50.0f, 0.0f, true}, 2},
        {{mode::OneWayMode, 100.0f, 0.0f, true}, 4},
        {{mode::OneWayMode, 100.0f, 3.0f, true, true}, 4},  // no oncoming side, no pursuit
        {{mode::TwoWayMode, 50.0f, 0.0f}, 1},
        {{mode::TwoWayMode, 50.0f, 3.0f}, 2},
        {{mode::TwoWayMode, 100.0f, -3.0f, true}, 4},
        {{mode::TwoWayMode, 100.0f, 3.0f}, 4},
        {{mode::TwoWayMode, 100.0f, 3.0f, true}, 8},
        {{mode::PolicePursuitMode, 100.0f, 3.0f}, 2},
        {{mode::PolicePursuitMode, 100.0f, 0.0f, true}, 4},
        {{mode::PolicePursuitMode, 50.0f, 0.0f, false, true}, 7},
        {{mode::PolicePursuitMode, 100.0f, 0.0f, false, true}, 8},
        {{mode::PolicePursuitMode, 100.0f, 0.0f, true, true}, 10},
        {{mode::TimeTrialMode, 100.0f, 3.0f, true, true}, 1},
        {{"NoSuchMode", 100.0f, 3.0f, true, true}, 4},  // plays as one-way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.ride));
        ScoreScene scene;
        scene.hud->multiplierLabel->text = "unset";
        scene.Begin(c.ride.mode);
        Apply(scene, c.ride);
        scene.RunSteps(1);
        EXPECT_EQ(scene.parts.score->Multiplier_k(), c.multiplier);
        const bool timeTrial = c.ride.mode == mode::TimeTrialMode;
        EXPECT_EQ(scene.hud->multiplierLabel->text,
                  timeTrial ? "unset" : std::to_string(c.multiplier));
    }
}

TEST(PlayerScoreBadgeTest, TheBadgeShowsGreenAtTwoAndRedFromFour) {
    enum class Look { Hidden, Green, Red };
    struct Case {
        Ride ride;
        Look look;
    };
    const Case cases[] = {
        {{mode::OneWayMode, 60.0f}, Look::Hidden},
        {{mode::OneWayMode, 100.0f}, Look::Green},
        {{mode::OneWayMode, 100.0f, 0.0f, true}, Look::Red},
        {{mode::TwoWayMode, 100.0f, 3.0f, true}, Look::Red},
        {{mode::PolicePursuitMode, 50.0f, 0.0f, false, true}, Look::Red},
        {{mode::TwoWayMode, 39.0f, 3.0f}, Look::Hidden},  // too slow to switch it on
        {{mode::TimeTrialMode, 100.0f, 0.0f, true}, Look::Hidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.ride));
        ScoreScene scene;
        scene.Begin(c.ride.mode);
        Apply(scene, c.ride);
        scene.RunSteps(1);
        const engine::ui::Sprite& badge = *scene.hud->multiplierBgSprite;
        EXPECT_EQ(badge.gameObject().activeSelf(), c.look != Look::Hidden);
        if (c.look == Look::Green) {
            EXPECT_EQ(badge.color, kGreenBg);
            EXPECT_EQ(scene.hud->multiplierLabel->color, kGreenText);
        } else if (c.look == Look::Red) {
            EXPECT_EQ(badge.color, kRedBg);
            EXPECT_EQ(scene.hud->multiplierLabel->color, kRedText);
        }
    }
}

TEST_F(PlayerScoreTest, BelowFortyTheBadgeKeepsItsLookUntilTheMultiplierDropsToOne) {
    Start({mode::TwoWayMode, 100.0f, 3.0f, true});
    scene.RunSteps(1);
    Apply(scene, {mode::TwoWayMode, 30.0f, 3.0f});
    scene.RunSteps(5);
    EXPECT_EQ(score.multiplier_k, 2);
    EXPECT_EQ(hud.multiplierLabel->text, "2");
    EXPECT_TRUE(hud.multiplierBgSprite->gameObject().activeSelf());
    EXPECT_EQ(hud.multiplierBgSprite->color, kRedBg);
    EXPECT_EQ(hud.multiplierLabel->color, kRedText);

    Apply(scene, {mode::TwoWayMode, 30.0f, -3.0f});
    scene.RunSteps(1);
    EXPECT_FALSE(hud.multiplierBgSprite->gameObject().activeSelf());
}

TEST(PlayerScorePointsTest, PointsComeAtTheMultipliersRateAndNeverBelowForty) {
    struct Case {
        Ride ride;
        int steps;
        int points;
    };
    // Physics steps are 0.02 s apart: at 4 the 0.05 s interval takes three steps, at 8 the
    // 0.025 s interval two.
    const Case cases[] = {
        {{mode::OneWayMode, 39.9f}, 50, 0},
        {{mode::OneWayMode, 40.0f}, 50, 5},
        {{mode::OneWayMode, 100.0f, 0.0f, true}, 60, 20},
        {{mode::TwoWayMode, 100.0f, 3.0f, true}, 60, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.ride));
        ScoreScene scene;
        scene.Begin(c.ride.mode);
        Apply(scene, c.ride);
        scene.RunSteps(c.steps);
        EXPECT_EQ(scene.parts.score->playerScore(), c.points);
        EXPECT_EQ(scene.hud->PlayerScoreGUI->text, std::to_string(c.points));
    }
}

TEST_F(PlayerScoreTest, AtMostOnePointIsAddedPerPhysicsStep) {
    Start({mode::OneWayMode, 120.0f});
    score.scoreCountDelay = 1e-4f;
    scene.RunSteps(25);
    EXPECT_EQ(score.CurrentPlayerScore, 25);
}

TEST_F(PlayerScoreTest, TheDistanceGrowsAtAnySpeedAndTheHudShowsItInThousands) {
    Start({mode::OneWayMode, 39.9f});
    const auto feed = ScoreDistanceFeed(score);
    scene.RunSteps(50);
    EXPECT_EQ(score.CurrentPlayerScore, 0);
    EXPECT_NEAR(score.Distance, 39.9f, 1e-3f);
    EXPECT_EQ(feed(), score.Distance);
    EXPECT_EQ(hud.DistanceUILbl->text, "0.0");
    EXPECT_EQ(hud.speedLbl->text, "40");

    Apply(scene, {mode::OneWayMode, 150.0f});
    scene.RunSteps(50);
    EXPECT_NEAR(score.playerDistance(), 189.9f, 1e-2f);
    EXPECT_EQ(hud.DistanceUILbl->text, "0.2");
    EXPECT_EQ(hud.speedLbl->text, "150");
}

TEST(PlayerScoreTimersTest, OncomingSideAndPursuitAreTimedInTheirModesOnly) {
    struct Case {
        Ride ride;
        float opposite;
        float pursuit;
    };
    const Case cases[] = {
        {{mode::TwoWayMode, 40.0f, 3.0f}, 1.0f, 0.0f},
        {{mode::TwoWayMode, 39.0f, 3.0f}, 0.0f, 0.0f},
        {{mode::TwoWayMode, 100.0f, -3.0f}, 0.0f, 0.0f},
        {{mode::OneWayMode, 100.0f, 3.0f, false, true}, 0.0f, 0.0f},
        {{mode::PolicePursuitMode, 10.0f, 3.0f, false, true}, 0.0f, 1.0f},
        {{mode::PolicePursuitMode, 100.0f, 3.0f}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.ride));
        ScoreScene scene;
        scene.Begin(c.ride.mode);
        Apply(scene, c.ride);
        scene.RunSteps(50);
        EXPECT_NEAR(scene.parts.score->oppositeDirectionTime, c.opposite, 1e-4f);
        EXPECT_NEAR(scene.parts.score->policePursuitTime, c.pursuit, 1e-4f);
    }
}

TEST_F(PlayerScoreTest, AContinuedRideTakesOverTheStoredScoreAndDistance) {
    keys::CurScore.Set(1234);
    keys::Distance.Set(5000.0f);
    Start({mode::OneWayMode, 0.0f});
    EXPECT_EQ(score.CurrentPlayerScore, 1234);
    EXPECT_EQ(score.Distance, 5000.0f);
    EXPECT_EQ(keys::CurScore.Get(), 0);
    EXPECT_EQ(keys::Distance.Get(), 0.0f);
    EXPECT_TRUE(keys::CurScore.Exists());
    EXPECT_TRUE(keys::Distance.Exists());
}

TEST_F(PlayerScoreTest, ACrashWritesTheTotalsOnceAndTheSpeedLabelGoesOn) {
    Start({mode::TwoWayMode, 120.0f, 3.0f});
    scene.RunSteps(50);
    MarkRideKeys();
    SetState(GameState::Dead);
    scene.RunSteps(1);
    ExpectRideKeysHoldTheTotals();
    EXPECT_GT(keys::CurScore.Get(), 0);
    EXPECT_GT(keys::OppositeDirTime.Get(), 0.0f);

    // The game-over screen takes the totals and zeroes them; nothing comes back.
    const int total = score.CurrentPlayerScore;
    MarkRideKeys();
    scene.rider->curSpeedMetric = 33.0f;
    scene.RunSteps(20);
    ExpectRideKeysUntouched();
    EXPECT_EQ(score.CurrentPlayerScore, total);
    EXPECT_EQ(hud.speedLbl->text, "33");
}

TEST_F(PlayerScoreTest, APauseWritesNothing) {
    Start({mode::OneWayMode, 120.0f});
    scene.RunSteps(20);
    MarkRideKeys();
    // Steps may still run in the frame the pause begins, before the time scale drops.
    SetState(GameState::Pause);
    scene.RunSteps(5);
    ExpectRideKeysUntouched();
}

TEST_F(PlayerScoreTest, ARestartFromThePauseMenuWritesNothing) {
    Start({mode::TimeTrialMode, 120.0f});
    scene.RunSteps(20);
    MarkRideKeys();
    // Paused, the rider holds the time scale at 0: no physics step sees the pause.
    SetState(GameState::Pause);
    engine::Time::SetTimeScale(0.0f);
    scene.RunSteps(3);
    SetState(GameState::Stopped);
    engine::Time::SetTimeScale(1.0f);
    scene.RunSteps(5);
    ExpectRideKeysUntouched();
}

TEST_F(PlayerScoreTest, TheEndOfATimeTrialWritesTheTotalsOnceEvenAfterAPause) {
    Start({mode::TimeTrialMode, 120.0f});
    scene.RunSteps(10);
    SetState(GameState::Pause);
    engine::Time::SetTimeScale(0.0f);
    scene.RunSteps(3);
    SetState(GameState::Playing);
    engine::Time::SetTimeScale(1.0f);
    scene.RunSteps(10);

    MarkRideKeys();
    SetState(GameState::Stopped);
    scene.RunSteps(1);
    ExpectRideKeysHoldTheTotals();
    EXPECT_GT(keys::CurScore.Get(), 0);
    MarkRideKeys();
    scene.RunSteps(10);
    ExpectRideKeysUntouched();
}

TEST_F(PlayerScoreTest, BonusesAreMultiplied) {
    Start({mode::PolicePursuitMode, 100.0f, 0.0f, false, true});
    scene.RunSteps(1);
    const int before = score.CurrentPlayerScore;
    score.AddBonusScore(1000);
    EXPECT_EQ(score.CurrentPlayerScore, before + 8000);
}

}  // namespace
}  // namespace game
