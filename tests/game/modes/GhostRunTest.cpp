// The best time-trial run's file: what is written reads back, a file of another bike, place,
// format or version or one no race can have is refused with its reason, and only the game's
// own bike and location names make a file name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/modes/GhostRun.h"

namespace game {
namespace {

class GhostRunTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 (std::string("tiltride-ghost-") +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "run.json";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static GhostRun SomeRun() {
        GhostRun run;
        run.motorbike = "YamahaYZF750R";
        run.location = "Highway";
        run.sampleInterval = 0.1f;
        run.samples = {{0.0f, 0.0f}, {1.25f, -12.5f}, {2.5f, -25.0f}};
        run.markTimes = {20.0f, 40.0f, 60.0f, 80.0f, 100.5f};
        return run;
    }

    static nlohmann::json SomeRunJson() {
        return {{"format", GhostRun::kFormat},
                {"version", GhostRun::kVersion},
                {"motorbike", "YamahaYZF750R"},
                {"location", "Highway"},
                {"sampleInterval", 0.1},
                {"markTimes", {20.0, 40.0, 60.0, 80.0, 100.5}},
                {"samples", {{0.0, 0.0}, {1.0, -10.0}}}};
    }

    void Write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(GhostRunTest, AWrittenRunReadsBackAndIsFollowedBetweenItsSamples) {
    std::string error;
    ASSERT_TRUE(WriteGhostRun(file, SomeRun(), error)) << error;
    std::string why;
    const std::optional<GhostRun> read = ReadGhostRun(file, "YamahaYZF750R", "Highway", why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->samples.size(), 3u);
    EXPECT_FLOAT_EQ(read->finishTime(), 100.5f);
    EXPECT_FLOAT_EQ(read->duration(), 0.2f);
    // Halfway between the second and third samples, and held at the ends.
    EXPECT_NEAR(read->PositionAt(0.15f).y, -18.75f, 1e-3f);
    EXPECT_FLOAT_EQ(read->PositionAt(-1.0f).y, 0.0f);
    EXPECT_FLOAT_EQ(read->PositionAt(99.0f).y, -25.0f);
}

TEST_F(GhostRunTest, MarksPassedInOneFrameShareTheirTime) {
    nlohmann::json doc = SomeRunJson();
    doc["markTimes"] = {20.0, 40.0, 40.0, 80.0, 80.0};
    Write(doc.dump());
    std::string why;
    EXPECT_TRUE(ReadGhostRun(file, "YamahaYZF750R", "Highway", why)) << why;
}

TEST_F(GhostRunTest, AFileThatIsNoRunOfThisBikeAndPlaceIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"another format", [](nlohmann::json& d) { d["format"] = "something-else"; },
         "not a time-trial ghost"},
        {"a later version", [](nlohmann::json& d) { d["version"] = 2; },
         "a version this game does not know"},
        {"another bike", [](nlohmann::json& d) { d["motorbike"] = "BMW1100R"; },
         "a run of another motorbike"},
        {"another place", [](nlohmann::json& d) { d["location"] = "City"; },
         "a run of another location"},
        {"four marks", [](nlohmann::json& d) { d["markTimes"].erase(4); },
         "not five checkpoint times"},
        {"marks out of order", [](nlohmann::json& d) { d["markTimes"][2] = 30.0; },
         "checkpoint times out of order"},
        {"a zero first mark", [](nlohmann::json& d) { d["markTimes"][0] = 0.0; },
         "checkpoint times out of order"},
        {"one sample", [](nlohmann::json& d) { d["samples"].erase(1); },
         "too few or too many samples"},
        {"a sample off the road", [](nlohmann::json& d) { d["samples"][1][0] = 500.0; },
         "a sample off the road"},
        {"a sample of three", [](nlohmann::json& d) { d["samples"][1].push_back(1.0); },
         "a sample that is no (x, z) pair"},
        {"a zero interval", [](nlohmann::json& d) { d["sampleInterval"] = 0.0; },
         "a sample interval out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json doc = SomeRunJson();
        c.spoil(doc);
        Write(doc.dump());
        std::string why;
        EXPECT_FALSE(ReadGhostRun(file, "YamahaYZF750R", "Highway", why));
        EXPECT_EQ(why, c.reason);
    }
    for (const char* text : {"", "{\"format\": ", "[1, 2, 3]", "\x89PNG\r\n"}) {
        SCOPED_TRACE(text);
        Write(text);
        std::string why;
        EXPECT_FALSE(ReadGhostRun(file, "YamahaYZF750R", "Highway", why));
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(GhostRunTest, OnlyTheGamesOwnNamesMakeAFileName) {
    const std::optional<std::filesystem::path> path =
        GhostRunPath(folder, "Highway", "YamahaYZF750R");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), folder);
    EXPECT_EQ(path->filename(), "TimeTrialGhost_Highway_YamahaYZF750R.json");
    EXPECT_FALSE(GhostRunPath(folder, "Highway", "../../escape"));
    EXPECT_FALSE(GhostRunPath(folder, "../Highway", "YamahaYZF750R"));
    EXPECT_FALSE(GhostRunPath(folder, "Highway", "Vespa"));
}

}  // namespace
}  // namespace game
