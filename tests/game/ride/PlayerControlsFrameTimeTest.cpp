// The throttle, the brake, the coasting and a bump's slowdown act per second of ride, not per
// frame: at the 60 frames a second the game is tuned for a ride is exactly what it always was,
// and at any other frame rate the bike reaches the same speeds at the same times.
#include <gtest/gtest.h>

#include <vector>

#include "RiderScene.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

/// What the rider holds for a stretch of the ride.
struct Stretch {
    float seconds;
    bool throttle;
    bool brake;
    bool bump;
};

/// Throttle from the start, both pedals, the brake into a drift, coasting, and a slow bump.
const std::vector<Stretch> kRide{{3.0f, true, false, false},  {0.25f, true, true, false},
                                 {1.5f, false, true, false},  {1.0f, true, false, false},
                                 {2.0f, false, false, false}, {0.5f, true, false, true},
                                 {1.0f, true, false, false}};

struct Sample {
    float time;
    float targetSpeed;
    float speed;
};

/// Seconds between two samples of the ride.
constexpr float kSampleEvery = 0.25f;

/// Rides kRide at frames of frameTime, from the minimum speed 10 with the cap at 100, and
/// samples the rider every kSampleEvery seconds.
std::vector<Sample> Ride(float frameTime) {
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
    rider.m_Topspeed = 100.0f;
    std::vector<Sample> samples;
    const int framesPerSample = static_cast<int>(kSampleEvery / frameTime + 0.5f);
    int frame = 0;
    for (const Stretch& stretch : kRide) {
        rider.accelerBtnPressed = stretch.throttle;
        rider.accelerBtnReleased = stretch.brake;
        const int frames = static_cast<int>(stretch.seconds / frameTime + 0.5f);
        for (int i = 0; i < frames; ++i) {
            rider.carWasTouched = stretch.bump;
            scene.engine.RunFrame(frameTime);
            if (++frame % framesPerSample == 0)
                samples.push_back(
                    {static_cast<float>(frame) * frameTime, rider.TargetSpeed, rider.speed});
        }
    }
    return samples;
}

/// The ride as the rider rode it when throttle and brake acted once per frame, at 1/60 s:
/// time, TargetSpeed and speed, bit for bit.
const std::vector<Sample> kRideAtSixtyFrames{
    {0x1p-2, 0x1.9ffffap+3, 0x1.6caffp+3},         {0x1p-1, 0x1.fffff4p+3, 0x1.bec662p+3},
    {0x1.800002p-1, 0x1.300006p+4, 0x1.0d8066p+4}, {0x1p+0, 0x1.600012p+4, 0x1.3cfd86p+4},
    {0x1.400002p+0, 0x1.90001ep+4, 0x1.6cda14p+4}, {0x1.800002p+0, 0x1.c0002ap+4, 0x1.9cd082p+4},
    {0x1.c00002p+0, 0x1.f00036p+4, 0x1.cccdf4p+4}, {0x1p+1, 0x1.10002p+5, 0x1.fccd4ap+4},
    {0x1.2p+1, 0x1.280026p+5, 0x1.166692p+5},      {0x1.400002p+1, 0x1.40002cp+5, 0x1.2e6698p+5},
    {0x1.600002p+1, 0x1.53335ep+5, 0x1.442a92p+5}, {0x1.800002p+1, 0x1.66669p+5, 0x1.580fd8p+5},
    {0x1.a00002p+1, 0x1.66669p+5, 0x1.628358p+5},  {0x1.c00002p+1, 0x1.40002cp+5, 0x1.5378c4p+5},
    {0x1.e00002p+1, 0x1.1999c8p+5, 0x1.3367a8p+5}, {0x1p+2, 0x1.e666c8p+4, 0x1.0eb8d6p+5},
    {0x1.1p+2, 0x1.999ap+4, 0x1.d1934p+4},         {0x1.2p+2, 0x1.4ccd38p+4, 0x1.850716p+4},
    {0x1.300002p+2, 0x1.00007p+4, 0x1.384bd2p+4},  {0x1.400002p+2, 0x1.30007cp+4, 0x1.259bbcp+4},
    {0x1.500002p+2, 0x1.600088p+4, 0x1.438712p+4}, {0x1.600002p+2, 0x1.900094p+4, 0x1.6ea02ap+4},
    {0x1.700002p+2, 0x1.c000ap+4, 0x1.9d4bf4p+4},  {0x1.800002p+2, 0x1.b79a3cp+4, 0x1.b2aec4p+4},
    {0x1.900002p+2, 0x1.af33d8p+4, 0x1.b25bc4p+4}, {0x1.a00002p+2, 0x1.a6cd74p+4, 0x1.ac25e6p+4},
    {0x1.b00002p+2, 0x1.9e671p+4, 0x1.a4578p+4},   {0x1.c00002p+2, 0x1.9600acp+4, 0x1.9c1a4cp+4},
    {0x1.d00002p+2, 0x1.8d9a48p+4, 0x1.93bf16p+4}, {0x1.e00002p+2, 0x1.8533e4p+4, 0x1.8b5bb8p+4},
    {0x1.f00002p+2, 0x1.7ccd8p+4, 0x1.82f628p+4},  {0x1p+3, 0x1.4p+3, 0x1.c97b06p+3},
    {0x1.08p+3, 0x1.4p+3, 0x1.65464ap+3},          {0x1.1p+3, 0x1.9ffffap+3, 0x1.76cb1cp+3},
    {0x1.18p+3, 0x1.fffff4p+3, 0x1.c183d8p+3},     {0x1.2p+3, 0x1.300006p+4, 0x1.0ddf7cp+4},
    {0x1.280002p+3, 0x1.600012p+4, 0x1.3d1752p+4},
};

TEST(RiderFrameTimeTest, SixtyFramesASecondRideExactlyAsTuned) {
    const std::vector<Sample> ride = Ride(RiderScene::kFrame);
    ASSERT_EQ(ride.size(), kRideAtSixtyFrames.size());
    for (size_t i = 0; i < ride.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "at " << ride[i].time << " s");
        EXPECT_EQ(ride[i].time, kRideAtSixtyFrames[i].time);
        EXPECT_EQ(ride[i].targetSpeed, kRideAtSixtyFrames[i].targetSpeed);
        EXPECT_EQ(ride[i].speed, kRideAtSixtyFrames[i].speed);
    }
}

/// Seconds of throttle from the minimum speed until the bike shows 75.
float SecondsTo75(float frameTime) {
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
    rider.m_Topspeed = 100.0f;
    rider.accelerBtnPressed = true;
    int frames = 0;
    while (rider.curSpeedMetric < 75.0f && frames < 10000) {
        scene.engine.RunFrame(frameTime);
        ++frames;
    }
    return static_cast<float>(frames) * frameTime;
}

TEST(RiderFrameTimeTest, TwentyFramesASecondReachTheSameSpeedAtTheSameTime) {
    const float atSixty = SecondsTo75(RiderScene::kFrame);
    ASSERT_GT(atSixty, 2.0f);
    // Within a frame at 20 a second.
    EXPECT_NEAR(SecondsTo75(1.0f / 20.0f), atSixty, 0.05f);

    const std::vector<Sample> fast = Ride(RiderScene::kFrame);
    const std::vector<Sample> slow = Ride(1.0f / 20.0f);
    ASSERT_EQ(slow.size(), fast.size());
    for (size_t i = 0; i < slow.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "at " << fast[i].time << " s");
        EXPECT_NEAR(slow[i].time, fast[i].time, 1e-4f);
        // A band or a limit is crossed up to a frame later: a frame's steps at most, 0.6.
        EXPECT_NEAR(slow[i].targetSpeed, fast[i].targetSpeed, 0.6f);
        // The speed eases after the target by a frame's share of 5 a second, so it may lag a
        // little more than a frame: 0.8, where once-a-frame steps left it at a third.
        EXPECT_NEAR(slow[i].speed, fast[i].speed, 0.8f);
    }
}

}  // namespace
}  // namespace game
