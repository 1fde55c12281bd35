// A continue by video, as the program runs it headless with the ads switched on: crash, the
// rewarded card watched to its end continues the ride; crash again, the card skipped changes
// nothing; play again starts a fresh ride. The trace must show the ride keys restored once,
// at the watched continue, and the skipped card leave the game-over screen as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RideKeys.h"
#include "TiltrideCli.h"

namespace fs = std::filesystem;

namespace {

// Throttle held and the bike steered into the wall: each ride ends a few seconds in. The first
// game over may draw an interstitial, closed at 10 s; the continue's card is then watched to
// its end. The mobile ads load their next video 60 s after one was shown, so the second card
// is asked for at 75 s, skipped two seconds in, and play again pressed at 80 s.
constexpr const char* kScript = R"({"t": 0.1, "key": "Up", "down": true}
{"t": 0.2, "tilt": 1}
{"t": 10, "click": "HouseAdCloseBtn"}
{"t": 11, "click": "SaveMeFreeButton"}
{"t": 75, "click": "SaveMeFreeButton"}
{"t": 77, "click": "HouseAdSkipBtn"}
{"t": 80, "click": "PlayAgainFromGameOverBtn"}
)";

struct Frame {
    double time;
    std::string screen;
    std::vector<double> rideKeys;  ///< CurScore, Distance, OppositeDirTime, CloseOvertakes,
                                   ///< PolicePursuitTime as the store holds them
    int score;
    int money;
    bool rewardedCard;  ///< the rewarded card is on screen
};

std::vector<Frame> ReadTrace(const fs::path& path) {
    std::vector<Frame> frames;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json j = nlohmann::json::parse(line);
        const nlohmann::json& m = j.at("GUIManagerUGUI");
        frames.push_back({j.at("time"), j.at("GameUIController").at("screenState"),
                          tiltride::test::RideKeysOf(m),
                          j.at("PlayerScoreUGUI").at("CurrentPlayerScore"), m.at("TotalMoney"),
                          j.contains("HouseRewardedCard")});
    }
    return frames;
}

/// The frames at which a rewarded card first shows, and those at which it goes.
std::pair<std::vector<size_t>, std::vector<size_t>> CardSpans(const std::vector<Frame>& frames) {
    std::pair<std::vector<size_t>, std::vector<size_t>> spans;
    for (size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].rewardedCard && !frames[i - 1].rewardedCard) spans.first.push_back(i);
        if (!frames[i].rewardedCard && frames[i - 1].rewardedCard) spans.second.push_back(i);
    }
    return spans;
}

class AdContinueRun : public tiltride::test::TiltrideCli {
  protected:
    void SetUp() override {
        TiltrideCli::SetUp();
        fs::create_directories(dir / "data");
        Write("script.jsonl", kScript);
        Write("remote.json", R"({"SetAdmobOn": true})");
    }
};

TEST_F(AdContinueRun, AWatchedVideoContinuesTheRideOnceAndASkippedOneChangesNothing) {
    const tiltride::test::Outcome run = tiltride::test::RunTiltride(
        "--headless --scene Game --seed 3 --seconds 90 --data-dir " + Path("data") +
        " --remote-config " + Path("remote.json") + " --script " + Path("script.jsonl") +
        " --trace " + Path("trace.jsonl"));
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<Frame> frames = ReadTrace(dir / "trace.jsonl");
    ASSERT_FALSE(frames.empty());
    const auto [shows, ends] = CardSpans(frames);
    ASSERT_EQ(shows.size(), 2u) << "the card showed for both continues";
    ASSERT_EQ(ends.size(), 2u);

    // Watched: about 5 s on screen, then the ride goes on at once with the crashed ride's keys.
    EXPECT_NEAR(frames[ends[0]].time - frames[shows[0]].time, 5.0, 0.1);
    EXPECT_EQ(frames[shows[0] - 1].rideKeys, std::vector<double>(5, 0.0))
        << "the game-over screen had zeroed them";
    size_t restored = 0;
    size_t restoredAt = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        const bool fromResults = frames[i - 1].screen == "game over";
        if (fromResults && frames[i].screen == "riding") {
            ++restored;
            restoredAt = i;
        }
    }
    ASSERT_EQ(restored, 1u) << "the ride keys restored once";
    EXPECT_GE(restoredAt, ends[0]);
    EXPECT_LE(restoredAt, ends[0] + 2);
    EXPECT_GT(frames[restoredAt].rideKeys[0], 0.0) << "the crashed ride's score is back";
    EXPECT_EQ(frames[restoredAt + 1].score, static_cast<int>(frames[restoredAt].rideKeys[0]))
        << "and the new ride goes on from it";

    // Skipped: two seconds in, and the game-over screen stays as it was until play again.
    EXPECT_NEAR(frames[ends[1]].time - frames[shows[1]].time, 2.0, 0.1);
    const Frame& beforeSkip = frames[shows[1] - 1];
    ASSERT_EQ(beforeSkip.screen, "game over");
    size_t playAgain = ends[1];
    for (; playAgain < frames.size() && frames[playAgain].screen == "game over"; ++playAgain) {
        EXPECT_EQ(frames[playAgain].rideKeys, beforeSkip.rideKeys);
        EXPECT_EQ(frames[playAgain].money, beforeSkip.money);
    }
    ASSERT_LT(playAgain, frames.size());
    EXPECT_NEAR(frames[playAgain].time, 80.0, 0.1) << "left by play again only";
    EXPECT_EQ(frames[playAgain].screen, "loading");
    size_t fresh = playAgain;
    while (fresh < frames.size() && frames[fresh].screen == "loading") ++fresh;
    ASSERT_LT(fresh + 1, frames.size());
    EXPECT_EQ(frames[fresh].rideKeys, std::vector<double>(5, 0.0));
    EXPECT_EQ(frames[fresh + 1].score, 0) << "a fresh ride";
}

}  // namespace
