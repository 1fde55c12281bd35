// The report lines the program prints after an autopilot run.

#include "game/autopilot/AutopilotLog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace game {
namespace {

TEST(AutopilotLogTest, ReportsEachRideOnItsOwnLine) {
    AutopilotLog::Clear();
    RideSummary& crashed = AutopilotLog::ride(AutopilotLog::BeginRide());
    crashed = {16211.4f, 180.04f, true, CrashCause::CarContact};
    AutopilotLog::ride(AutopilotLog::BeginRide()) = {812.0f, 9.5f, false, CrashCause::None};
    EXPECT_EQ(AutopilotLog::Report(),
              "ride 1: 16211 units in 180.0 s, crashed (CarContact)\n"
              "ride 2: 812 units in 9.5 s, still riding\n");
    const nlohmann::json json = AutopilotLog::ToJson();
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["ended"], "CarContact");
    EXPECT_EQ(json[1]["ended"], "riding");
    EXPECT_FLOAT_EQ(json[1]["seconds"].get<float>(), 9.5f);
    AutopilotLog::Clear();
}

}  // namespace
}  // namespace game
