#pragma once
// The clocks of the running engine, in seconds. Inside a physics step the frame time is
// the step time and the game clock is the physics clock, so per-step code reads one pair.

namespace engine {

struct Clock {
    double time = 0.0;          ///< game clock: scaled seconds since start
    double fixedTime = 0.0;     ///< physics clock: time of the current or last physics step
    double unscaledTime = 0.0;  ///< real (or headless fixed-step) seconds since start
    float deltaTime = 0.0f;     ///< scaled duration of this frame; 0 while the time scale is 0
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;  ///< physics step time
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  ///< a longer frame (a stall) counts as this long
    long long frameCount = 0;
    bool inFixedStep = false;
};

class Time {
  public:
    static float time();
    static float deltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float maximumDeltaTime();
    static long long frameCount();
    /// The clock with full double precision, for the engine's own bookkeeping.
    static const Clock& clock();
};

}  // namespace engine
