// The ride's choices from the command line: given ones are written, missing ones take the
// first-run values, stored ones stay, and a name the game does not know writes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/RideChoices.h"

namespace game {
namespace {

using Maybe = std::optional<std::string>;

struct Stored {
    Maybe mode, location, motorbike;
};

class RideChoicesTest : public testing::Test {
  protected:
    RideChoicesTest() { engine::SettingsStore::SetCurrent(store.get()); }
    ~RideChoicesTest() override { engine::SettingsStore::SetCurrent(nullptr); }

    static void Store(const Stored& s) {
        if (s.mode) keys::CurGamenMode.Set(*s.mode);
        if (s.location) keys::CurLocationMode.Set(*s.location);
        if (s.motorbike) keys::MotorbikeName.Set(*s.motorbike);
    }
    static Stored Read() {
        auto read = [](const StringKey& key) { return key.Exists() ? Maybe(key.Get()) : Maybe(); };
        return {read(keys::CurGamenMode), read(keys::CurLocationMode), read(keys::MotorbikeName)};
    }

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
};

TEST_F(RideChoicesTest, GivenChoicesAreWrittenAndMissingOnesTakeTheFirstRunValues) {
    struct Case {
        const char* name;
        Stored before, given, after;
    };
    const Case cases[] = {
        {"first run", {}, {}, {"OneWayMode", "Highway", "SUZUKIDR200S"}},
        {"all given",
         {},
         {"TimeTrialMode", "City", "HarleyDavidsonNR"},
         {"TimeTrialMode", "City", "HarleyDavidsonNR"}},
        {"stored ones stay",
         {"TwoWayMode", "Desert", "BMW1100R"},
         {},
         {"TwoWayMode", "Desert", "BMW1100R"}},
        {"given over stored",
         {"TwoWayMode", "Desert", "BMW1100R"},
         {{}, {}, "YamahaYZF750R"},
         {"TwoWayMode", "Desert", "YamahaYZF750R"}},
        {"one given, rest first-run",
         {},
         {"PolicePursuitMode", {}, {}},
         {"PolicePursuitMode", "Highway", "SUZUKIDR200S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        Store(c.before);
        std::string error;
        EXPECT_TRUE(ApplyRideChoices(c.given.mode, c.given.location, c.given.motorbike, error));
        EXPECT_EQ(error, "");
        const Stored after = Read();
        EXPECT_EQ(after.mode, c.after.mode);
        EXPECT_EQ(after.location, c.after.location);
        EXPECT_EQ(after.motorbike, c.after.motorbike);
    }
}

TEST_F(RideChoicesTest, AnUnknownNameWritesNothingAndSaysWhatIsAccepted) {
    struct Case {
        Stored given;
        const char* error;
    };
    const Case cases[] = {
        {{"SoloMode", {}, {}},
         "unknown mode \"SoloMode\"; one of: OneWayMode TwoWayMode PolicePursuitMode "
         "TimeTrialMode"},
        {{{}, "Moon", {}}, "unknown location \"Moon\"; one of: Highway Desert City"},
        {{"OneWayMode", "Highway", "Vespa"},
         "unknown motorbike \"Vespa\"; one of: SUZUKIDR200S BMW1100R YamahaYZF750R "
         "HarleyDavidsonNR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        EXPECT_FALSE(ApplyRideChoices(c.given.mode, c.given.location, c.given.motorbike, error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(keys::CurGamenMode.Exists());
        EXPECT_FALSE(keys::CurLocationMode.Exists());
        EXPECT_FALSE(keys::MotorbikeName.Exists());
    }
}

}  // namespace
}  // namespace game
