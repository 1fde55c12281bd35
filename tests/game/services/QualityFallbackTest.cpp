// The quality fall-back on a weak GPU: a slow start of the ride drops the graphics quality one
// level, once, stored and said on screen and in the log; never below the lowest level; a
// slow warm-up or a fast ride keeps the quality.

#include "game/services/QualityFallback.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/SettingsKeys.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

using engine::render::QualitySettings;

class QualityFallbackTest : public testing::Test {
  protected:
    /// A ride at the stored quality, applied as the in-game manager applies it.
    QualityFallback* StartRide() {
        QualitySettings::SetQualityLevel(keys::GraphicsSettings.Get());
        return engine::GameObject::Create("QualityFallback")->AddComponent<QualityFallback>();
    }
    /// Frames at that rate for that many seconds.
    void Ride(float framesPerSecond, float seconds) {
        const int frames = static_cast<int>(framesPerSecond * seconds);
        for (int i = 0; i < frames; ++i) game.engine.RunFrame(1.0f / framesPerSecond);
    }
    ~QualityFallbackTest() override {
        QualitySettings::SetQualityLevel(QualitySettings::kLevelCount - 1);
    }

    testsupport::HeadlessGame game{{.input = false, .physics = false, .audio = false}};
};

TEST(QualityFallbackSteps, ASlowStartStepsDownOnceAndNeverBelowTheLowest) {
    struct Case {
        std::optional<int> chosen;  ///< none: the key is missing
        float framesPerSecond;
        int after;
        bool noticed;
    };
    const Case cases[] = {
        {2, 30.0f, 1, true},  {1, 30.0f, 0, true},  {0, 30.0f, 0, false},
        {2, 44.0f, 1, true},  {2, 50.0f, 2, false}, {std::nullopt, 20.0f, 0, true},
        {2, 60.0f, 2, false},
    };
    for (const Case& c : cases) {
        testsupport::HeadlessGame ride{{.input = false, .physics = false, .audio = false}};
        if (c.chosen) keys::GraphicsSettings.Set(*c.chosen);
        // The level in force, as the in-game manager sets it from the key at the scene's start
        // (a missing key leaves the engine's medium).
        QualitySettings::SetQualityLevel(c.chosen.value_or(1));
        QualityFallback* fallback =
            engine::GameObject::Create("QualityFallback")->AddComponent<QualityFallback>();
        const auto run = [&](float fps, float seconds) {
            for (int i = 0; i < static_cast<int>(fps * seconds); ++i)
                ride.engine.RunFrame(1.0f / fps);
        };
        run(c.framesPerSecond, 4.5f);
        EXPECT_EQ(keys::GraphicsSettings.Get(), c.after) << c.framesPerSecond << " fps";
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.after);
        EXPECT_EQ(fallback->notice()->gameObject().activeSelf(), c.noticed);
        run(c.framesPerSecond, 10.0f);
        EXPECT_EQ(keys::GraphicsSettings.Get(), c.after) << "once per ride";
    }
    QualitySettings::SetQualityLevel(QualitySettings::kLevelCount - 1);
}

TEST_F(QualityFallbackTest, TheDropIsSaidOnceOnScreenAndInTheLog) {
    keys::GraphicsSettings.Set(2);
    QualityFallback* fallback = StartRide();
    engine::LogCapture log;
    Ride(25.0f, 4.5f);
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"Frame rate 25 fps at graphics quality 2 (High), under 45 "
                                        "fps: lowered to 1 (Medium)"}));
    EXPECT_EQ(fallback->noticeText()->text, "Graphics lowered to Medium for a smoother ride");
    EXPECT_TRUE(fallback->notice()->gameObject().activeSelf());
    Ride(25.0f, 4.0f);
    EXPECT_FALSE(fallback->notice()->gameObject().activeSelf()) << "gone after a few seconds";
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(QualityFallbackTest, ASlowWarmUpIsNotHeldAgainstTheGpu) {
    keys::GraphicsSettings.Set(2);
    QualityFallback* fallback = StartRide();
    Ride(5.0f, 1.0f);  // the first second: shaders compiling, pools filling
    Ride(60.0f, 3.5f);
    EXPECT_GT(fallback->measuredFrameRate(), 45.0f);
    EXPECT_EQ(keys::GraphicsSettings.Get(), 2);
}

TEST_F(QualityFallbackTest, TheNextRideMayStepDownAgain) {
    keys::GraphicsSettings.Set(2);
    StartRide();
    Ride(30.0f, 4.5f);
    ASSERT_EQ(keys::GraphicsSettings.Get(), 1);
    StartRide();  // a ride started again: its own measurement
    Ride(30.0f, 4.5f);
    EXPECT_EQ(keys::GraphicsSettings.Get(), 0);
}

}  // namespace
}  // namespace game
