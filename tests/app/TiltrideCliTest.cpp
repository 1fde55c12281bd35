// The tiltride program from the outside: arguments, data folder, script errors, report
// and trace, run as a player or a CI job would run it.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/TiltrideCli.h"

namespace {

using namespace tiltride::test;

TEST_F(TiltrideCli, HelpAndVersionExitCleanly) {
    const Outcome help = RunTiltride("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    const Outcome version = RunTiltride("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.output.find("tiltride"), std::string::npos);
}

TEST_F(TiltrideCli, BadArgumentsExitWithTwo) {
    for (const char* bad : {"--frames -3", "--seconds abc", "--window 12", "--no-such-flag",
                            "--script /nonexistent/ride.jsonl"}) {
        const Outcome outcome = RunTiltride(Headless() + " " + bad);
        EXPECT_EQ(outcome.exitCode, 2) << bad << "\n" << outcome.output;
        EXPECT_FALSE(outcome.output.empty()) << bad;
    }
}

TEST_F(TiltrideCli, InvalidScriptLineStopsTheRunNamingTheLine) {
    Write("ride.jsonl", "{\"t\": 0.5, \"key\": \"Up\", \"down\": true}\n\n{\"t\": 1, \"key\": \n");
    const Outcome outcome = RunTiltride(Headless() + " --frames 5 --script " + Path("ride.jsonl"));
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_NE(outcome.output.find("line 3"), std::string::npos) << outcome.output;
}

TEST_F(TiltrideCli, UnusableDataFolderIsAClearErrorNotACrash) {
    Write("plain-file", "x");
    const Outcome outcome =
        RunTiltride("--headless --frames 2 --data-dir " + Path("plain-file") + "/sub");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("data folder"), std::string::npos) << outcome.output;
}

TEST_F(TiltrideCli, ReportAndTraceDescribeTheRun) {
    const Outcome outcome =
        RunTiltride(Headless() + " --seconds 2 --seed 5 --report " + Path("report.json") +
                    " --trace " + Path("trace.jsonl") + " --trace-every 10");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json report = nlohmann::json::parse(Read(Path("report.json")));
    EXPECT_EQ(report["frames"], 120);
    EXPECT_NEAR(report["simulated_seconds"].get<double>(), 2.0, 1e-3);
    EXPECT_TRUE(report["wall_seconds"].is_number());
    EXPECT_TRUE(report["scene"].is_string());
    EXPECT_TRUE(report["settings"].is_object());
    EXPECT_TRUE(report["log"].is_array());

    std::ifstream trace(Path("trace.jsonl"));
    std::string line;
    int lines = 0;
    while (std::getline(trace, line)) {
        const nlohmann::json frame = nlohmann::json::parse(line);
        EXPECT_EQ(frame["frame"].get<int>() % 10, 0);
        EXPECT_TRUE(frame.contains("time"));
        EXPECT_TRUE(frame.contains("scene"));
        ++lines;
    }
    EXPECT_EQ(lines, 12);
}

TEST_F(TiltrideCli, EachLocationIsNamedInTheReportAndItsRoadInTheTrace) {
    for (const char* location : {"Highway", "Desert", "City"}) {
        SCOPED_TRACE(location);
        const Outcome outcome = RunTiltride("--headless --data-dir " + Path(location) +
                                            " --seconds 8 --seed 2 --location " + location +
                                            " --report " + Path("report.json") + " --trace " +
                                            Path("trace.jsonl") + " --trace-every 60");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        const nlohmann::json report = nlohmann::json::parse(Read(Path("report.json")));
        EXPECT_EQ(report["location"], location);
        EXPECT_EQ(report["log"], nlohmann::json::array());
        std::ifstream trace(Path("trace.jsonl"));
        std::string line;
        int mostObstacles = 0;
        while (std::getline(trace, line)) {
            const nlohmann::json frame = nlohmann::json::parse(line);
            EXPECT_EQ(frame["CurveManager"]["_QOffset"].size(), 4u);
            EXPECT_GT(frame["CurveManager"]["_Dist"].get<float>(), 0.0f);
            EXPECT_GT(frame["WorldManager"]["roadAhead"].get<float>(), 520.0f);
            mostObstacles =
                std::max(mostObstacles, frame["WorldManager"]["activeObstacles"].get<int>());
        }
        EXPECT_GT(mostObstacles, 0);
    }
}

TEST_F(TiltrideCli, ARideFromAFreshDataFolderHasTheFirstStartsVolumesAndMoney) {
    const Outcome outcome =
        RunTiltride(Headless() + " --scene Game --frames 2 --report " + Path("report.json"));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json settings = nlohmann::json::parse(Read(Path("report.json")))["settings"];
    // Without them the music and every sound but the engine would be silent.
    EXPECT_EQ(settings["MusicSettings"]["value"], 1.0);
    EXPECT_EQ(settings["SoundVolSettings"]["value"], 1.0);
    EXPECT_EQ(settings["TotalMoney"]["value"], 3500);
}

TEST_F(TiltrideCli, EachRunStartsAFreshRideNotTheLastCrashedOne) {
    // Throttle, then hard left into the wall: the ride ends there and leaves its totals in
    // the store, as the game-over screen expects them.
    Write("wall.jsonl", R"({"t": 0.1, "key": "Up", "down": true})"
                        "\n"
                        R"({"t": 8, "key": "Left", "down": true})"
                        "\n");
    const std::string trace = " --trace " + Path("trace.jsonl") + " --trace-every 60";
    ASSERT_EQ(RunTiltride(Headless() + " --scene Game --seconds 12 --script " + Path("wall.jsonl"))
                  .exitCode,
              0);
    const Outcome again = RunTiltride(Headless() + " --scene Game --seconds 2" + trace);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    std::ifstream lines(Path("trace.jsonl"));
    std::string first;
    ASSERT_TRUE(std::getline(lines, first));
    const nlohmann::json score = nlohmann::json::parse(first)["PlayerScoreUGUI"];
    EXPECT_EQ(score["CurrentPlayerScore"], 0);
    EXPECT_LT(score["Distance"].get<double>(), 100.0);
}

TEST_F(TiltrideCli, APlayersStartMeetsTheSplashThenTheMenuAndARideOptionRidesAtOnce) {
    struct Case {
        std::string arguments;
        double seconds;
        const char* scene;
    };
    for (const Case& c : {Case{"", 1.0, "Splash"}, Case{"", 7.0, "MainMenu"},
                          Case{"--bike BMW1100R", 1.0, "Game"}, Case{"--autopilot", 1.0, "Game"},
                          Case{"--scene MainMenu --mode TwoWayMode", 1.0, "MainMenu"},
                          Case{"--scene Promo", 1.0, "Promo"}}) {
        SCOPED_TRACE(c.arguments + " for " + std::to_string(c.seconds) + " s");
        fs::remove_all(Path("data"));
        const Outcome outcome =
            RunTiltride(Headless() + " " + c.arguments + " --seconds " + std::to_string(c.seconds) +
                        " --report " + Path("report.json"));
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        const nlohmann::json report = nlohmann::json::parse(Read(Path("report.json")));
        EXPECT_EQ(report["scene"], c.scene);
        EXPECT_TRUE(fs::exists(Path("data/PlayerSaves.dat"))) << "every start has the save file";
    }
}

TEST_F(TiltrideCli, AnUnknownSceneIsBadInputNamingTheScenes) {
    const Outcome outcome = RunTiltride(Headless() + " --frames 2 --scene Garage");
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_NE(outcome.output.find("unknown scene \"Garage\""), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("MainMenu"), std::string::npos) << outcome.output;
}

TEST_F(TiltrideCli, CorruptStoreIsKeptAsideAndReported) {
    fs::create_directories(Path("data"));
    Write("data/settings.db", "this is not a database, it is a shopping list");
    const Outcome outcome = RunTiltride(Headless() + " --frames 3 --report " + Path("report.json"));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(Path("data"))) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("settings.db.corrupt-") && !companion) ++kept;
    }
    EXPECT_EQ(kept, 1);
    const nlohmann::json report = nlohmann::json::parse(Read(Path("report.json")));
    ASSERT_FALSE(report["log"].empty());
    EXPECT_EQ(report["log"][0]["level"], "error");
}

TEST_F(TiltrideCli, SaveFileLivesBesideTheStoreAndABadOneIsReportedNotMerged) {
    ASSERT_EQ(RunTiltride(Headless() + " --frames 2").exitCode, 0);
    EXPECT_TRUE(fs::exists(Path("data/settings.db")));
    ASSERT_TRUE(fs::exists(Path("data/PlayerSaves.dat")));

    Write("data/PlayerSaves.dat", "not a save file");
    const Outcome outcome =
        RunTiltride(Headless() + " --scene Game --frames 2 --report " + Path("report.json"));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(Read(Path("data/PlayerSaves.dat")), "not a save file");
    const nlohmann::json report = nlohmann::json::parse(Read(Path("report.json")));
    EXPECT_FALSE(report["settings"].contains("TotalMeat")) << "nothing is merged";
    ASSERT_FALSE(report["log"].empty());
    EXPECT_EQ(report["log"][0]["level"], "error");
    EXPECT_NE(report["log"][0]["message"].get<std::string>().find("PlayerSaves.dat"),
              std::string::npos);
}

}  // namespace
