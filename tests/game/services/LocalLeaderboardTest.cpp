// The local leaderboards: their order, ties and ten places, each mode's own table in the
// store, a damaged table kept aside, and what a new best score enters.

#include "game/services/LocalLeaderboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/SettingsKeys.h"
#include "game/services/my_GooglePlayServices.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

class LocalLeaderboardTest : public testing::Test, protected testsupport::HeadlessGame {};

/// The entry of a score, told apart from others of the same score by its date.
LeaderboardEntry Ride(int score, std::string date = "2026-01-01") {
    return {score, 1000.0f, "BMW1100R", "Desert", std::move(date)};
}

std::vector<int> Scores(const std::vector<LeaderboardEntry>& table) {
    std::vector<int> scores;
    for (const LeaderboardEntry& e : table) scores.push_back(e.score);
    return scores;
}

TEST_F(LocalLeaderboardTest, HighestFirstAndATieGoesBelowTheRideThatGotThereFirst) {
    std::vector<LeaderboardEntry> table;
    struct Step {
        LeaderboardEntry entry;
        std::optional<std::size_t> rank;
    };
    const Step steps[] = {{Ride(500), 0},
                          {Ride(900, "first"), 0},
                          {Ride(700), 1},
                          {Ride(900, "second"), 1},
                          {Ride(100), 4}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.entry.score);
        EXPECT_EQ(LocalLeaderboard::Insert(table, step.entry), step.rank);
    }
    EXPECT_EQ(Scores(table), (std::vector<int>{900, 900, 700, 500, 100}));
    EXPECT_EQ(table[0].date, "first");
    EXPECT_EQ(table[1].date, "second");
}

TEST_F(LocalLeaderboardTest, TenPlacesAndARideThatDoesNotBeatTheTenthStaysOff) {
    std::vector<LeaderboardEntry> table;
    for (int score = 1000; score >= 100; score -= 100) LocalLeaderboard::Insert(table, Ride(score));
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(LocalLeaderboard::Insert(table, Ride(50)), std::nullopt);
    EXPECT_EQ(LocalLeaderboard::Insert(table, Ride(100, "tie")), std::nullopt)
        << "an equal score does not push out the ride that reached it first";
    EXPECT_EQ(table.back().date, "2026-01-01");
    EXPECT_EQ(LocalLeaderboard::Insert(table, Ride(150)), 9u);
    EXPECT_EQ(LocalLeaderboard::Insert(table, Ride(5000)), 0u);
    EXPECT_EQ(Scores(table),
              (std::vector<int>{5000, 1000, 900, 800, 700, 600, 500, 400, 300, 200}));
}

TEST_F(LocalLeaderboardTest, EachModeKeepsItsOwnTableInTheStore) {
    LocalLeaderboard::Save(0, {Ride(300)});
    LocalLeaderboard::Save(3, {Ride(900), Ride(800)});
    EXPECT_EQ(LocalLeaderboard::Load(0), std::vector<LeaderboardEntry>{Ride(300)});
    EXPECT_TRUE(LocalLeaderboard::Load(1).empty());
    EXPECT_EQ(LocalLeaderboard::Load(3), (std::vector<LeaderboardEntry>{Ride(900), Ride(800)}));
    EXPECT_TRUE(keys::Leaderboard_TimeTrial.Exists());
}

TEST_F(LocalLeaderboardTest, ADamagedTableIsKeptAsideAndTheBoardStartsAgain) {
    for (const char* damaged : {"not json", R"([{"score": "lots"}])", R"({"score": 1})"}) {
        SCOPED_TRACE(damaged);
        keys::Leaderboard_TwoWays.Set(damaged);
        engine::LogCapture log;
        EXPECT_TRUE(LocalLeaderboard::Load(1).empty());
        ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
        EXPECT_EQ(engine::SettingsStore::Current().GetString("Leaderboard_TwoWays_Damaged"),
                  damaged);
        EXPECT_TRUE(LocalLeaderboard::Load(1).empty());
        EXPECT_TRUE(log.Messages(engine::LogLevel::Error).size() == 1u) << "reported once";
    }
}

TEST_F(LocalLeaderboardTest, ANewBestEntersTheChosenModesBoardWithTheRidesFacts) {
    keys::CurGamenMode.Set("PolicePursuitMode");
    keys::MotorbikeName.Set("YamahaYZF750R");
    keys::CurLocationMode.Set("City");
    LocalLeaderboard::Save(2, {Ride(2000), Ride(1000)});
    my_GooglePlayServices::SubmitScore(1500, 4200.0f);
    const std::vector<LeaderboardEntry> table = LocalLeaderboard::Load(2);
    ASSERT_EQ(Scores(table), (std::vector<int>{2000, 1500, 1000}));
    EXPECT_EQ(table[1], (LeaderboardEntry{1500, 4200.0f, "YamahaYZF750R", "City",
                                          LocalLeaderboard::Today()}));
    EXPECT_EQ(my_GooglePlayServices::NewestEntryRank(2), 1u);
    EXPECT_TRUE(LocalLeaderboard::Load(0).empty()) << "no other mode's board";
    EXPECT_EQ(LocalLeaderboard::Today().size(), 10u) << LocalLeaderboard::Today();
}

}  // namespace
}  // namespace game
