// The embedded tuning values: every motorbike of the game has its values, and a value
// missing from the file is an error rather than a silent zero.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/content/art/Tuning.h"
#include "game/core/GameNames.h"

namespace game::content {
namespace {

TEST(TuningTest, EveryMotorbikeOfTheGameHasItsValues) {
    for (std::string_view name : kMotorbikeNames)
        EXPECT_NO_THROW(Tuning::Game().Bike(name)) << name;
    EXPECT_EQ(Tuning::Game().motorbikes.size(), kMotorbikeNames.size());
}

TEST(TuningTest, AMissingValueIsAnError) {
    nlohmann::json j = nlohmann::json::parse(TuningText());
    j["motorbikes"]["BMW1100R"].erase("brakeRange");
    EXPECT_THROW(Tuning::Parse(j.dump()), nlohmann::json::exception);
    j = nlohmann::json::parse(TuningText());
    j["highway"]["laneCenters"] = {1.0, 2.0, 3.0};
    EXPECT_THROW(Tuning::Parse(j.dump()), nlohmann::json::exception);
}

}  // namespace
}  // namespace game::content
