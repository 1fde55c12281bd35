// The tiltride program from the outside: arguments, data folder, script errors, report
// and trace, run as a player or a CI job would run it.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exitCode;
    std::string output;  // stdout and stderr together
};

Outcome RunTiltride(const std::string& arguments) {
    const std::string command = std::string(TILTRIDE_EXE) + " " + arguments + " 2>&1";
    Outcome outcome{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        outcome.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class TiltrideCli : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tiltride-cli-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::string Headless() const { return "--headless --data-dir " + Path("data"); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
    }
    fs::path dir;
};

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

TEST_F(TiltrideCli, ARideFromAFreshDataFolderHasTheFirstStartsVolumesAndMoney) {
    const Outcome outcome = RunTiltride(Headless() + " --frames 2 --report " + Path("report.json"));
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
    ASSERT_EQ(RunTiltride(Headless() + " --seconds 12 --script " + Path("wall.jsonl")).exitCode, 0);
    const Outcome again = RunTiltride(Headless() + " --seconds 2" + trace);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    std::ifstream lines(Path("trace.jsonl"));
    std::string first;
    ASSERT_TRUE(std::getline(lines, first));
    const nlohmann::json score = nlohmann::json::parse(first)["PlayerScoreUGUI"];
    EXPECT_EQ(score["CurrentPlayerScore"], 0);
    EXPECT_LT(score["Distance"].get<double>(), 100.0);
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
    const Outcome outcome = RunTiltride(Headless() + " --frames 2 --report " + Path("report.json"));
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
