// The time trial in the game scene: the clock each bike starts with and the time and bonus
// each mark gives from exactly its z on, two marks in one frame, the clock that stands until
// the start signal, the win on the finish line in the step the clock would run out, and the
// loss in the last frame, each with its title on the results.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "game/core/GameNames.h"
#include "game/hud/GameUIController.h"
#include "game/menu/RideChoices.h"
#include "game/modes/GhostRun.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/modes/TimeTrialController.h"
#include "game/modes/TimeTrialSplits.h"
#include "game/modes/TimeTrialTable.h"
#include "game/ride/PlayerControls.h"
#include "tests/game/scenes/GameScreensScene.h"
#include "tests/support/AllocationCounting.h"

namespace game {
namespace {

TEST(TimeTrialTableTest, EachBikeHasItsClockAndAnyOtherNameTheSlowestBikes) {
    struct Case {
        const char* bike;
        int powerLevel;
        float start;
        float wholeCourse;  ///< the start and the four checkpoints
    };
    for (const Case& c :
         {Case{"Vespa", 1, 38, 171}, Case{"", 1, 38, 171}, Case{"SUZUKIDR200S", 2, 35, 157},
          Case{"BMW1100R", 3, 31, 133}, Case{"YamahaYZF750R", 4, 25, 120},
          Case{"HarleyDavidsonNR", 5, 26, 128}}) {
        SCOPED_TRACE(c.bike);
        const TimeTrialTimes times = TimeTrialTimesFor(c.bike);
        EXPECT_EQ(times.bikePowerLvl, c.powerLevel);
        EXPECT_FLOAT_EQ(times.start, c.start);
        float sum = times.start;
        for (float added : times.checkpoints) sum += added;
        EXPECT_FLOAT_EQ(sum, c.wholeCourse);
    }
    EXPECT_EQ(SecondsLabel(33.0f), "33s");
    EXPECT_EQ(TimeTrialSection(-2999.9f), 0);
    EXPECT_EQ(TimeTrialSection(-3000.0f), 1);
    EXPECT_EQ(TimeTrialSection(-20000.0f), 4);
}

class TimeTrialTest : public testing::Test, protected GameScreensScene {
  protected:
    /// Loads the race on this bike; the traffic goes, so only the test moves the rider.
    void StartRace(std::string_view bike) {
        std::string error;
        ASSERT_TRUE(ApplyRideChoices(std::string(mode::TimeTrialMode), std::nullopt,
                                     std::string(bike), error))
            << error;
        engine.LoadSceneNow("Game");
        engine.RunFrame(kFrame);
        FindParts();
        trial =
            engine::GameObject::Find("TimeTrialController")->GetComponent<TimeTrialController>();
        ASSERT_NE(trial, nullptr);
        engine::GameObject::Find(object_name::PoolManager)->SetActive(false);
        // The rider stands where the test puts it, earning nothing by its own riding.
        rider->SetEnabled(false);
        rider->GetComponent<engine::Rigidbody>()->SetKinematic(true);
        rider->curSpeedMetric = 0.0f;
    }

    /// The rider at z, and one frame.
    void RideTo(float z) {
        rider->transform().SetPosition({0.0f, 0.5f, z});
        engine.RunFrame(kFrame);
    }

    float Gate() const { return trial->destinationPoint_GO->transform().position().z; }
    std::string Title() const { return hud->gameOverTextLabel->text; }

    TimeTrialController* trial = nullptr;
};

TEST_F(TimeTrialTest, TheRaceAddsNoAllocationToAFrame) {
    if (!testsupport::CountsAllocations())
        GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    // The longest bike name, past the short-string buffer.
    StartRace(motorbike::HarleyDavidsonNR);
    const auto countRiding = [&](float from, float to) {
        testsupport::StartCountingAllocations();
        for (float z = from; z > to; z -= 8.0f) RideTo(z);
        return testsupport::StopCountingAllocations();
    };
    countRiding(-2800.0f, -3400.0f);  // the start signal and the first mark's labels, once
    // The road itself places its stretches as the rider goes: what a stretch of the same
    // length costs without the race is the measure.
    trial->SetEnabled(false);
    trial->splits->SetEnabled(false);
    const int withoutTheRace = countRiding(-3400.0f, -4600.0f);
    trial->SetEnabled(true);
    trial->splits->SetEnabled(true);
    EXPECT_LE(countRiding(-4600.0f, -5800.0f), withoutTheRace);
    EXPECT_TRUE(trial->allowCountTime);
    EXPECT_EQ(trial->nextCheckpoint(), 2);
}

TEST(TimeTrialSplitTextTest, AheadIsMinusBehindIsPlusAndLevelIsZero) {
    EXPECT_EQ(TimeTrialSplits::SplitText(-1.3f), "-1.3s");
    EXPECT_EQ(TimeTrialSplits::SplitText(0.8f), "+0.8s");
    EXPECT_EQ(TimeTrialSplits::SplitText(12.0f), "+12.0s");
    EXPECT_EQ(TimeTrialSplits::SplitText(0.04f), "0.0s");
    EXPECT_EQ(TimeTrialSplits::SplitText(-0.04f), "0.0s");
}

/// A race against a best run kept in a data folder of the test's own.
class TimeTrialBestRunTest : public TimeTrialTest {
  protected:
    TimeTrialBestRunTest()
        : folder(std::filesystem::temp_directory_path() /
                 (std::string("tiltride-best-run-") +
                  testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::SetPersistentDataPath(folder);
        file = *GhostRunPath(folder, "Highway", "YamahaYZF750R");
    }
    ~TimeTrialBestRunTest() override {
        engine::SetPersistentDataPath({});
        std::filesystem::remove_all(folder);
    }

    /// A best run straight down x = 3.76 at 150 a second, through the marks every 20 s.
    void KeepBestRun() const {
        GhostRun run;
        run.motorbike = "YamahaYZF750R";
        run.location = "Highway";
        for (int i = 0; i <= 1000; ++i)
            run.samples.emplace_back(3.76f, -15.0f * static_cast<float>(i));
        run.markTimes = {20.0f, 40.0f, 60.0f, 80.0f, 100.0f};
        std::string error;
        ASSERT_TRUE(WriteGhostRun(file, run, error)) << error;
    }

    TimeTrialSplits& Splits() const { return *trial->splits; }

    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(TimeTrialBestRunTest, TheGhostRidesTheBestLineAndEachMarkShowsTheSplit) {
    KeepBestRun();
    StartRace(motorbike::YamahaYZF750R);
    ASSERT_TRUE(Splits().bestRun());
    engine::GameObject* ghost = Splits().ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->GetComponentsInChildren<engine::Collider>(true).empty())
        << "the ghost touches nothing and counts for nothing";
    Seconds(2.0f);
    const float elapsed = trial->elapsed();
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_NEAR(ghost->transform().position().x, 3.76f, 1e-3f);
    EXPECT_NEAR(ghost->transform().position().z, -150.0f * elapsed, 3.0f);

    RideTo(-3000.0f);
    ASSERT_TRUE(Splits().lastSplit());
    EXPECT_NEAR(*Splits().lastSplit(), trial->elapsed() - 20.0f, 1e-3f) << "ahead: negative";
    EXPECT_NE(engine::GameObject::Find("SplitLabelAhead"), nullptr);
    // Standing still till after the best run's second mark: behind at the next.
    Seconds(40.0f - trial->elapsed() + 1.0f);
    trial->timeToNextCheckpoint = 100.0f;
    RideTo(-6000.0f);
    EXPECT_GT(*Splits().lastSplit(), 0.0f);
    EXPECT_NE(engine::GameObject::Find("SplitLabelBehind"), nullptr);
}

TEST_F(TimeTrialBestRunTest, OnlyAFasterWinReplacesTheBestRun) {
    KeepBestRun();
    StartRace(motorbike::YamahaYZF750R);
    Seconds(1.0f);
    RideTo(-15000.0f);
    ASSERT_EQ(trial->result(), "WINNER");
    std::string why;
    const std::optional<GhostRun> kept = ReadGhostRun(file, "YamahaYZF750R", "Highway", why);
    ASSERT_TRUE(kept) << why;
    EXPECT_LT(kept->finishTime(), 2.0f) << "the faster run is the best now";
    EXPECT_GE(kept->samples.size(), 10u);

    // The next race is slower: the best run stays.
    StartRace(motorbike::YamahaYZF750R);
    ASSERT_TRUE(Splits().bestRun());
    Seconds(3.0f);
    RideTo(-15000.0f);
    ASSERT_EQ(trial->result(), "WINNER");
    EXPECT_FLOAT_EQ(ReadGhostRun(file, "YamahaYZF750R", "Highway", why)->finishTime(),
                    kept->finishTime());
}

TEST_F(TimeTrialBestRunTest, ADamagedBestRunIsNamedInTheLogIgnoredAndKeptAside) {
    std::ofstream(file) << "{\"format\": \"tiltride-time-trial-ghost\", \"version\": 1, [";
    engine::LogCapture log;
    StartRace(motorbike::YamahaYZF750R);
    EXPECT_FALSE(Splits().bestRun());
    EXPECT_EQ(Splits().ghost(), nullptr);
    bool named = false;
    for (const std::string& message : log.Messages())
        named = named || (message.find(file.string()) != std::string::npos &&
                          message.find("is ignored: not JSON") != std::string::npos);
    EXPECT_TRUE(named);
    RideTo(-3000.0f);
    EXPECT_FALSE(Splits().lastSplit()) << "no split against nothing";
    Seconds(1.0f);
    RideTo(-15000.0f);
    std::string why;
    EXPECT_TRUE(ReadGhostRun(file, "YamahaYZF750R", "Highway", why)) << why;
    std::filesystem::path aside = file;
    aside += ".rejected";
    EXPECT_TRUE(std::filesystem::exists(aside)) << "the damaged file is the player's: kept";
}

TEST_F(TimeTrialTest, EachMarkGivesItsTimeAndBonusFromExactlyItsZ) {
    StartRace(motorbike::YamahaYZF750R);
    // All of it before the start signal, while the clock stands: the times add up exactly.
    const float added[] = {24, 24, 24, 23};
    const int bonus[] = {500, 1000, 1000, 2000, 3000};
    float clock = 25.0f;
    for (int mark = 0; mark < 5; ++mark) {
        SCOPED_TRACE(mark);
        const float z = -3000.0f * static_cast<float>(mark + 1);
        const int scoreBefore = score->CurrentPlayerScore;
        RideTo(z + 0.01f);
        EXPECT_EQ(trial->nextCheckpoint(), mark + 1);
        EXPECT_EQ(score->CurrentPlayerScore, scoreBefore);
        RideTo(z);
        EXPECT_EQ(trial->nextCheckpoint(), mark + 2);
        EXPECT_EQ(score->CurrentPlayerScore, scoreBefore + bonus[mark]);
        if (mark < 4) {
            clock += added[mark];
            EXPECT_FLOAT_EQ(Gate(), z - 3000.0f) << "the gate moves on to the next mark";
        }
        EXPECT_FLOAT_EQ(trial->timeToNextCheckpoint, clock);
    }
    EXPECT_FLOAT_EQ(clock, 25.0f + 95.0f);
    EXPECT_EQ(trial->result(), "WINNER");
    EXPECT_EQ(rider->CurrentGameState, GameState::Stopped);
}

TEST_F(TimeTrialTest, TwoMarksPassedInOneFrameCountBoth) {
    StartRace(motorbike::SUZUKIDR200S);
    const int scoreBefore = score->CurrentPlayerScore;
    RideTo(-6500.0f);
    EXPECT_EQ(trial->nextCheckpoint(), 3);
    EXPECT_FLOAT_EQ(trial->timeToNextCheckpoint, 35.0f + 33.0f + 28.0f);
    EXPECT_EQ(score->CurrentPlayerScore, scoreBefore + 1500);
    EXPECT_FLOAT_EQ(Gate(), -9000.0f);
}

TEST_F(TimeTrialTest, TheClockStandsUntilTheStartSignalButAnOvertakesTimeCountsAlready) {
    StartRace(motorbike::BMW1100R);
    Seconds(3.0f);
    trial->AddTime(0.1f);
    EXPECT_FLOAT_EQ(trial->timeToNextCheckpoint, 31.1f);
    EXPECT_EQ(hud->timerLbl->text, "31.0") << "the label waits for the clock to run";
    EXPECT_FALSE(trial->allowCountTime);
    Seconds(1.0f);
    EXPECT_TRUE(trial->allowCountTime);
    EXPECT_LT(trial->timeToNextCheckpoint, 31.1f);
    EXPECT_GT(trial->timeToNextCheckpoint, 30.5f);
}

TEST_F(TimeTrialTest, OnTheFinishLineInTheStepTheClockRunsOutTheRiderWins) {
    StartRace(motorbike::YamahaYZF750R);
    Seconds(4.0f);
    ASSERT_TRUE(trial->allowCountTime);
    RideTo(-12000.0f);
    trial->timeToNextCheckpoint = kFrame / 2;
    RideTo(-15000.0f);
    EXPECT_EQ(trial->result(), "WINNER");
    EXPECT_FLOAT_EQ(trial->timeToNextCheckpoint, kFrame / 2) << "the clock stands at the win";
    EXPECT_FALSE(Shown("PauseBtn"));
    EXPECT_FALSE(Shown(object_name::PoolManager));
    Seconds(1.45f);
    EXPECT_NE(Title(), "WINNER");
    Seconds(0.1f);
    EXPECT_EQ(Title(), "WINNER");
    EXPECT_FLOAT_EQ(hud->gameOverTextLabel->fontSize, 75.0f);
    Seconds(1.6f);
    EXPECT_FALSE(Shown("GameOverMenu"));
    Seconds(0.15f);
    EXPECT_TRUE(Shown("GameOverMenu"));
}

TEST_F(TimeTrialTest, TheClockRunningOutInTheLastFrameLosesAtOnce) {
    StartRace(motorbike::HarleyDavidsonNR);
    Seconds(4.0f);
    RideTo(-14999.0f);
    trial->timeToNextCheckpoint = kFrame;
    RideTo(-14999.5f);
    EXPECT_EQ(trial->result(), "Time is up");
    EXPECT_FLOAT_EQ(trial->timeToNextCheckpoint, 0.0f);
    EXPECT_EQ(hud->timerLbl->text, "0.0");
    EXPECT_EQ(Title(), "Time is up") << "the title is written at once";
    EXPECT_EQ(rider->CurrentGameState, GameState::Stopped);
    EXPECT_FALSE(trial->destinationPoint_GO->activeSelf());
    // Past the line now, the race is over: no win after the loss.
    RideTo(-15001.0f);
    EXPECT_EQ(trial->result(), "Time is up");
    EXPECT_EQ(trial->nextCheckpoint(), 5);
    Seconds(1.55f);
    EXPECT_FALSE(Shown("GameOverMenu"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown("GameOverMenu"));
}

}  // namespace
}  // namespace game
