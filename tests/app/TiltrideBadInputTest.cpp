// The program under input a player's machine may hand it: numbers that are no numbers,
// endless script files, settings a hand or a damaged disk put in the store, unwritable
// report paths, names that are not UTF-8. Each gets a clear message and loses nothing.

#include <sqlite3.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/TiltrideCli.h"

namespace {

using namespace tiltride::test;

void ExecuteSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(TiltrideCli, NonFiniteNumbersOnTheCommandLineExitWithTwo) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--seconds nan", "--seconds: expected a finite number of seconds above 0, not nan"},
        {"--seconds inf", "--seconds: expected a finite number of seconds above 0, not inf"},
        {"--seconds 1e400", "--seconds: expected a finite number of seconds above 0, not 1e400"},
        {"--screenshot-at nan",
         "--screenshot-at: expected a finite number of seconds from 0 up, not nan"},
        {"--frames -3", "--frames: expected a whole number from 1 up, not -3"},
        {"--trace-every 0", "--trace-every: expected a whole number from 1 up, not 0"},
    };
    for (const Case& c : cases) {
        // --frames keeps a run that wrongly starts short.
        const Outcome outcome = RunTiltride(Headless() + " --frames 2 " + c.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
        EXPECT_LT(outcome.output.size(), 200u) << outcome.output;
    }
}

TEST_F(TiltrideCli, ScriptThatNeverEndsIsRefusedNamingTheLimit) {
    const Outcome outcome = RunTiltride(Headless() + " --frames 2 --script /dev/zero");
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_NE(outcome.output.find("input script /dev/zero: larger than the limit of 16 MiB"),
              std::string::npos)
        << outcome.output;
}

TEST_F(TiltrideCli, UnwritableReportFailsBeforeTheRide) {
    const Outcome outcome =
        RunTiltride(Headless() + " --seconds 600 --report " + Path("no-such-folder/report.json") +
                    " --trace " + Path("trace.jsonl"));
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(
        outcome.output.find("cannot write the report file " + Path("no-such-folder/report.json")),
        std::string::npos)
        << outcome.output;
    EXPECT_EQ(Read(Path("trace.jsonl")), "") << "the ride ran";
}

TEST_F(TiltrideCli, TiltSettingsThatAreNoNumbersLeaveTheRiderOnTheRoad) {
    // NaN was written as NULL and read back as NaN; through the tilt it put the rider at NaN,
    // and the road then grew by a segment every frame.
    ASSERT_EQ(RunTiltride(Headless() + " --frames 1").exitCode, 0);
    ExecuteSql(Path("data/settings.db"),
               "INSERT OR REPLACE INTO settings VALUES ('DesktopTiltSensitivity', 'float', NULL);"
               "INSERT OR REPLACE INTO settings VALUES ('DesktopTiltDeadZone', 'float', -5e30)");
    const Outcome outcome = RunTiltride(Headless() + " --scene Game --seconds 10 --trace " +
                                        Path("trace.jsonl") + " --trace-every 60");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("Setting \"DesktopTiltDeadZone\" is "), std::string::npos)
        << outcome.output;
    std::ifstream trace(Path("trace.jsonl"));
    std::string line;
    nlohmann::json last;
    while (std::getline(trace, line)) last = nlohmann::json::parse(line);
    ASSERT_TRUE(last["PlayerControls"]["x"].is_number()) << last.dump();
    EXPECT_TRUE(last["PlayerControls"]["z"].is_number()) << last.dump();
    EXPECT_LT(last["objects"].get<int>(), 3000) << "the road ran away";
}

TEST_F(TiltrideCli, TextThatIsNotUtf8StillMakesAWholeReport) {
    // A string setting holding the bytes ff 41, and a value the store cannot use, which the
    // log reports naming the folder, whose name is not UTF-8 either.
    const std::string folder = Path("data-\xff");
    fs::create_directories(folder);
    ExecuteSql(folder + "/settings.db",
               "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
               "WITHOUT ROWID;"
               "INSERT INTO settings VALUES ('MotorbikeName', 'string', CAST(x'ff41' AS TEXT));"
               "INSERT INTO settings VALUES ('TotalMoney', 'float', 'lots')");
    const Outcome outcome = RunTiltride("--headless --frames 3 --data-dir '" + folder +
                                        "' --report " + Path("report.json"));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json report = nlohmann::json::parse(Read(Path("report.json")));
    EXPECT_EQ(report["settings"]["MotorbikeName"]["value"],
              "\xef\xbf\xbd"
              "A");
    ASSERT_FALSE(report["log"].empty());
    EXPECT_NE(report["log"][0]["message"].get<std::string>().find("data-\xef\xbf\xbd"),
              std::string::npos);
}

TEST_F(TiltrideCli, RelativeDataHomeIsIgnoredAsTheXdgRulesSay) {
    const Outcome outcome =
        RunTiltride("--headless --frames 2",
                    "cd " + Path("") + " && HOME=" + Path("home") + " XDG_DATA_HOME=relative-data");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_TRUE(fs::exists(Path("home/.local/share/tiltride/settings.db")));
    EXPECT_FALSE(fs::exists(Path("relative-data")));
    EXPECT_NE(outcome.output.find("XDG_DATA_HOME is not an absolute path (relative-data)"),
              std::string::npos)
        << outcome.output;
}

TEST_F(TiltrideCli, ReportTellsStoredSettingsFromOnesStillWaiting) {
    ASSERT_EQ(RunTiltride(Headless() + " --frames 1").exitCode, 0);
    // Another program holds the store's write lock for the whole run.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Path("data/settings.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Outcome outcome =
        RunTiltride(Headless() + " --frames 30 --mode TwoWayMode --report " + Path("report.json"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Writes that never landed are a failure, named in full.
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("lost: "), std::string::npos) << outcome.output;
    const nlohmann::json report = nlohmann::json::parse(Read(Path("report.json")));
    EXPECT_EQ(report["settings"]["CurGamenMode"]["value"], "TwoWayMode");
    EXPECT_EQ(report["settings"]["CurGamenMode"]["stored"], false);
    EXPECT_EQ(report["settings"]["CurLocationMode"]["stored"], true);
}

}  // namespace
