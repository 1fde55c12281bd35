#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "engine/render/ResolutionScaler.h"

namespace engine::render {
namespace {

constexpr double kBudget = 1.0 / 60.0;

class ResolutionScalerTest : public ::testing::Test {
  protected:
    ResolutionScalerTest() { QualitySettings::SetRenderScale(QualitySettings::kAutoRenderScale); }
    ~ResolutionScalerTest() override {
        QualitySettings::SetRenderScale(QualitySettings::kAutoRenderScale);
    }
    /// frames frames of work seconds each, back to back from the clock's current time.
    void Frames(int frames, double work) {
        for (int i = 0; i < frames; ++i) {
            now += work;
            scaler.AddFrame(work, now, kBudget);
        }
    }
    /// Frames of work seconds for a whole number of seconds.
    void Seconds(double seconds, double work) {
        Frames(static_cast<int>(seconds / work + 0.5), work);
    }

    ResolutionScaler scaler;
    double now = 100.0;
};

TEST_F(ResolutionScalerTest, SlowFramesDropStraightToTheStepThatShouldFit) {
    // Twice the budget: (70/100)^2 x 2 = 0.98 of it fits, 80 % would not.
    Seconds(1.1, 2 * kBudget);
    EXPECT_EQ(scaler.percent(), 70);
}

TEST_F(ResolutionScalerTest, NothingChangesWithinASecondOfTheLastChange) {
    Seconds(1.1, 2 * kBudget);
    ASSERT_EQ(scaler.percent(), 70);
    Seconds(0.9, 4 * kBudget);
    EXPECT_EQ(scaler.percent(), 70);
    Seconds(0.2, 4 * kBudget);
    EXPECT_EQ(scaler.percent(), 50);
}

TEST_F(ResolutionScalerTest, NeverBelowTheSmallestScale) {
    Seconds(5.0, 10 * kBudget);
    EXPECT_EQ(scaler.percent(), QualitySettings::kMinRenderScale);
}

TEST_F(ResolutionScalerTest, AHitchAmongQuickFramesMovesNothing) {
    Frames(50, 0.5 * kBudget);
    Frames(1, 0.5);  // a scene load
    Frames(50, 0.5 * kBudget);
    EXPECT_EQ(scaler.percent(), 100);
}

TEST_F(ResolutionScalerTest, ClimbsOneStepAtATimeOnlyWhileTheLargerPictureFits) {
    Seconds(1.1, 4 * kBudget);
    ASSERT_EQ(scaler.percent(), 50);
    // The work at 50 % is now a third of the budget: 60 % would cost 0.48 of it, 70 % 0.65,
    // 80 % 0.85, 90 % 1.08 (not under 0.9): the scale climbs to 80 and stays there.
    const auto work = [](int percent) {
        return kBudget / 3.0 * (percent / 50.0) * (percent / 50.0);
    };
    for (int second = 0; second < 6; ++second) Seconds(1.05, work(scaler.percent()));
    EXPECT_EQ(scaler.percent(), 80);
}

TEST_F(ResolutionScalerTest, AFixedScaleIgnoresTheFrameTimes) {
    QualitySettings::SetRenderScale(80);
    Seconds(3.0, 10 * kBudget);
    EXPECT_EQ(scaler.percent(), 80);
}

TEST(RenderScaleSetting, FixedScalesAreClampedAndAutoStaysAuto) {
    const struct {
        int asked, kept;
    } cases[] = {{QualitySettings::kAutoRenderScale, QualitySettings::kAutoRenderScale},
                 {75, 75},
                 {30, 50},
                 {-5, 50},
                 {140, 100}};
    for (const auto& c : cases) {
        QualitySettings::SetRenderScale(c.asked);
        EXPECT_EQ(QualitySettings::renderScale(), c.kept) << "asked " << c.asked;
    }
    QualitySettings::SetRenderScale(QualitySettings::kAutoRenderScale);
}

}  // namespace
}  // namespace engine::render
