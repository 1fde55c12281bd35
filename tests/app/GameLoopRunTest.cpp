// The loop a player lives in, run as the program runs it: headless, scripted, traced and
// reported. Each ride ends against the wall; the game-over screens are then left by a continue
// for money, by play again and by main menu, and the last is still open when the run ends.
// The trace and the report must show the money and the ride keys at each step as the rules
// say: a continue takes 1500 and carries the ride's keys into the next, play again and main
// menu credit the ride once and start the next from nothing, and the program ending on an
// open game-over screen pays that ride on the way out. A SIGTERM ends a headless run the same
// way.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RideKeys.h"
#include "TiltrideCli.h"
#include "engine/store/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// Throttle held and the bike steered into the wall: every ride ends by a scrape a few
// seconds in, whatever the traffic does. The screens are left well after they have counted.
constexpr const char* kLoopScript = R"({"t": 0.1, "key": "Up", "down": true}
{"t": 0.2, "tilt": 1}
{"t": 10, "click": "SaveMeMoneyButton"}
{"t": 20, "click": "PlayAgainFromGameOverBtn"}
{"t": 36, "click": "GoToMainMenuFromGameOverBtn"}
{"t": 38, "click": "PlayBtn"}
{"t": 39, "click": "StartGameBtn"}
)";
constexpr const char* kCrashScript = R"({"t": 0.1, "key": "Up", "down": true}
{"t": 0.2, "tilt": 1}
)";
constexpr int kStartingMoney = 3500;

/// One frame of the trace, as the steps below read it.
struct Frame {
    double time;
    std::string screen;
    int riderState;
    int money;
    std::vector<double> rideKeys;  ///< CurScore, Distance, OppositeDirTime, CloseOvertakes,
                                   ///< PolicePursuitTime as the store holds them
    int score;                     ///< the ride's score now
    int earned;                    ///< the open game-over screen's money; -1 while none shows
};

std::vector<Frame> ReadTrace(const fs::path& path) {
    std::vector<Frame> frames;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json j = nlohmann::json::parse(line);
        if (!j.contains("GUIManagerUGUI")) {  // the main menu, between rides
            const nlohmann::json& menu = j.at("MainMenuUIController");
            frames.push_back({j.at("time"), "menu", -1, menu.at("TotalMoney"), {}, 0, -1});
            continue;
        }
        const nlohmann::json& m = j.at("GUIManagerUGUI");
        Frame f{j.at("time"),
                j.at("GameUIController").at("screenState"),
                j.at("PlayerControls").at("CurrentGameState"),
                m.at("TotalMoney"),
                tiltride::test::RideKeysOf(m),
                j.at("PlayerScoreUGUI").at("CurrentPlayerScore"),
                j.contains("GameOverMenu") ? j["GameOverMenu"].at("totalMoney").get<int>() : -1};
        frames.push_back(std::move(f));
    }
    return frames;
}

class GameLoopRun : public tiltride::test::TiltrideCli {
  protected:
    void SetUp() override {
        TiltrideCli::SetUp();
        fs::create_directories(dir / "data");
        // The player has been to the main menu once: the starting money is there.
        auto store = engine::SettingsStore::Open(dir / "data" / "settings.db");
        store->SetInt("TotalMoney", kStartingMoney);
        Write("loop.jsonl", kLoopScript);
        Write("crash.jsonl", kCrashScript);
    }

    std::string Options(const char* script) const {
        return "--headless --scene Game --seed 3 --data-dir " + (dir / "data").string() +
               " --script " + (dir / script).string() + " --trace " +
               (dir / "trace.jsonl").string() + " --report " + (dir / "report.json").string();
    }
    nlohmann::json Report() const {
        std::ifstream in(dir / "report.json");
        return nlohmann::json::parse(in);
    }
    static int Setting(const nlohmann::json& report, const char* key) {
        return report.at("settings").at(key).at("value").get<int>();
    }
};

/// The game-over screens of the run in order: the frame each one has worked out its money.
std::vector<size_t> GameOvers(const std::vector<Frame>& frames) {
    std::vector<size_t> found;
    for (size_t i = 1; i < frames.size(); ++i)
        if (frames[i].earned > 0 && frames[i - 1].earned <= 0) found.push_back(i);
    return found;
}

/// The first frame at or after from where the screen is no longer the game-over screen.
size_t LeftAt(const std::vector<Frame>& frames, size_t from) {
    while (from < frames.size() && frames[from].screen == "game over") ++from;
    return from;
}

TEST_F(GameLoopRun, MoneyAndRideKeysFollowTheRulesAtEveryStep) {
    ASSERT_EQ(tiltride::test::RunTiltride(Options("loop.jsonl") + " --seconds 60").exitCode, 0);
    const std::vector<Frame> frames = ReadTrace(dir / "trace.jsonl");
    const std::vector<size_t> overs = GameOvers(frames);
    ASSERT_EQ(overs.size(), 4u) << "four rides ended, each on its game-over screen";
    const std::vector<double> none(5, 0.0);

    // 1. The first ride: its keys as the score left them, zeroed as the screen opens; nothing
    //    credited while it shows.
    const std::vector<double> crashed = frames[overs[0] - 1].rideKeys;
    ASSERT_GT(crashed[0], 0.0) << "a score";
    EXPECT_EQ(frames[overs[0]].rideKeys, none);
    const size_t continued = LeftAt(frames, overs[0]);
    ASSERT_LT(continued, frames.size());
    EXPECT_EQ(frames[continued - 1].money, kStartingMoney);

    // 2. The continue: 1500 taken, the ride's money not credited, its keys back for the new
    //    ride, which takes its score and distance on.
    EXPECT_EQ(frames[continued].money, kStartingMoney - 1500);
    EXPECT_EQ(frames[continued].screen, "riding") << "at once, without the preloader";
    EXPECT_EQ(frames[continued].rideKeys, crashed);
    EXPECT_EQ(frames[continued + 1].score, static_cast<int>(crashed[0]));

    // 3. The continued ride's game over pays for all of it; play again credits it once and the
    //    next ride starts from nothing.
    const int second = frames[overs[1]].earned;
    EXPECT_GE(frames[overs[1] - 1].rideKeys[0], crashed[0]) << "the score went on";
    const size_t playAgain = LeftAt(frames, overs[1]);
    EXPECT_EQ(frames[playAgain].screen, "loading");
    EXPECT_EQ(frames[playAgain].money, kStartingMoney - 1500 + second);
    size_t fresh = playAgain;
    while (fresh < frames.size() && frames[fresh].screen == "loading") ++fresh;
    ASSERT_LT(fresh + 1, frames.size());
    EXPECT_EQ(frames[fresh].rideKeys, none);
    EXPECT_EQ(frames[fresh + 1].score, 0);
    EXPECT_EQ(frames[overs[2] - 1].money, kStartingMoney - 1500 + second) << "credited once";

    // 4. Main menu credits the third ride before it leaves; the menu shows the money, and the
    //    ride started from it begins from nothing.
    const int third = frames[overs[2]].earned;
    size_t mainMenu = LeftAt(frames, overs[2]);
    while (mainMenu < frames.size() && frames[mainMenu].screen != "menu") ++mainMenu;
    ASSERT_LT(mainMenu, frames.size());
    EXPECT_EQ(frames[mainMenu].money, kStartingMoney - 1500 + second + third);
    size_t fromMenu = mainMenu;
    while (fromMenu < frames.size() && frames[fromMenu].screen != "riding") ++fromMenu;
    ASSERT_LT(fromMenu, frames.size());
    EXPECT_EQ(frames[fromMenu].rideKeys, none);

    // 5. The run ends on the fourth screen: the program pays it on the way out, once.
    const int fourth = frames[overs[3]].earned;
    EXPECT_EQ(frames.back().screen, "game over");
    const nlohmann::json report = Report();
    EXPECT_EQ(Setting(report, "TotalMoney"), kStartingMoney - 1500 + second + third + fourth);
    EXPECT_EQ(Setting(report, "CurScore"), 0);
    double best = 0.0;
    for (const size_t over : overs) best = std::max(best, frames[over - 1].rideKeys[0]);
    EXPECT_EQ(Setting(report, "BestScore_OneWay"), static_cast<int>(best))
        << "the best score of the four rides";
}

TEST_F(GameLoopRun, ASigtermEndsAHeadlessRunAsClosingTheWindowWould) {
    // A ride into the wall and no limit of its own: the game-over screen shows a few simulated
    // seconds in and stays until the signal comes, sent once the trace shows it.
    const std::string command =
        "exec " + std::string(TILTRIDE_EXE) + " " + Options("crash.jsonl") + " > /dev/null 2>&1";
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(
        posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    bool showing = false;
    while (!showing && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(dir / "trace.jsonl");
        std::string line;
        while (std::getline(in, line))
            if (line.find("\"screenState\":\"game over\"") != std::string::npos) showing = true;
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(showing) << "the ride never reached its game-over screen";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << "status " << status;
    const std::vector<Frame> frames = ReadTrace(dir / "trace.jsonl");
    ASSERT_EQ(frames.back().screen, "game over");
    const nlohmann::json report = Report();
    EXPECT_EQ(Setting(report, "TotalMoney"), frames.back().money + frames.back().earned);
}

}  // namespace
