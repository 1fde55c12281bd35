// The trail bike's digital speed display shows the displayed speed, rounded, without leading
// zeros, up to 999, in any state of the ride.
#include "game/ride/DigitalSpeedometer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/ride/PlayerControls.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

class DigitalSpeedometerTest : public testing::Test {
  protected:
    DigitalSpeedometerTest() {
        game.engine.BeginConstruction();
        rider = engine::GameObject::Create("Player")->AddComponent<PlayerControls>();
        rider->SetEnabled(false);
        display = engine::GameObject::Create("Speedometer")->AddComponent<DigitalSpeedometer>();
        display->rider = rider;
        for (auto& digit : display->segments)
            for (engine::GameObject*& segment : digit)
                segment = engine::GameObject::Create("Segment", &display->transform());
        game.engine.EndConstruction();
    }

    /// The display as a seven-segment reader sees it: a digit, or ' ' where nothing is lit.
    std::string Reading() const {
        const std::string digits = "0123456789";
        const unsigned patterns[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        std::string text;
        for (const auto& digit : display->segments) {
            unsigned lit = 0;
            for (size_t s = 0; s < digit.size(); ++s) lit |= digit[s]->activeSelf() ? 1u << s : 0u;
            char c = lit == 0 ? ' ' : '?';
            for (size_t d = 0; d < 10; ++d)
                if (patterns[d] == lit) c = digits[d];
            text += c;
        }
        return text;
    }

    std::string Shows(float speed) {
        rider->curSpeedMetric = speed;
        game.engine.RunFrame(1.0f / 60.0f);
        return Reading();
    }

    testsupport::HeadlessGame game;
    PlayerControls* rider = nullptr;
    DigitalSpeedometer* display = nullptr;
};

TEST_F(DigitalSpeedometerTest, ShowsTheSpeedRoundedWithoutLeadingZeros) {
    struct Case {
        float speed;
        const char* reading;
    };
    for (const Case& c :
         {Case{0.0f, "  0"}, Case{7.4f, "  7"}, Case{26.66f, " 27"}, Case{99.5f, "100"},
          Case{126.6f, "127"}, Case{180.0f, "180"}, Case{1234.0f, "999"}, Case{-3.0f, "  0"}}) {
        EXPECT_EQ(Shows(c.speed), c.reading) << c.speed;
    }
}

TEST_F(DigitalSpeedometerTest, FollowsTheSpeedInEveryStateOfTheRide) {
    EXPECT_EQ(Shows(120.0f), "120");
    rider->SetGameState(GameState::Dead);
    EXPECT_EQ(Shows(40.0f), " 40") << "a crashed bike slowing to a stop";
    rider->SetGameState(GameState::Pause);
    EXPECT_EQ(Shows(0.0f), "  0");
}

}  // namespace
}  // namespace game
