#pragma once
// A motorbike with its engine sound and a stand-in rider: a rider component that never
// runs, whose revs, throttle, wheelie and state the test sets as the ride would. Frames
// last one physics step, so each frame moves the high-load fade once.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tests/support/HeadlessGame.h"

namespace engine {
class AudioEngine;
class GameObject;
}  // namespace engine

namespace game {

class PlayerControls;
class SoudController;

class EngineSoundScene : public testsupport::HeadlessGame {
  public:
    static constexpr float kFrame = 0.02f;

    /// audioOutPath: where the mix goes as a WAV file; none keeps it in the mixer only.
    explicit EngineSoundScene(const std::string& audioOutPath = {});
    ~EngineSoundScene();

    void RunFrames(int count) { engine.RunFrames(count, kFrame); }
    /// count frames of riding at these revs and load, with or without throttle and wheelie.
    void Ride(int count, float revs, float load, bool throttle, bool wheelie = false);
    /// The next seconds of the mix as the listener hears them.
    std::vector<float> Listen(double seconds);

    engine::GameObject* bike = nullptr;
    PlayerControls* rider = nullptr;
    SoudController* sound = nullptr;
};

/// Root mean square of samples.
double Rms(std::span<const float> samples);
/// The strongest period between minHz and maxHz by autocorrelation, as a frequency.
double FundamentalHz(std::span<const float> samples, int sampleRate, double minHz, double maxHz);

}  // namespace game
