#pragma once
// The real-time clock of the windowed loop: how long the last frame took, and a wait for
// Application's target frame rate when vsync is not pacing the frames already.

#include <chrono>

namespace engine::render {

class FrameClock {
  public:
    /// Waits for the next frame slot when unpaced, then returns the seconds since the
    /// previous Tick (1/60 on the first). Pass whether vsync paces the swaps.
    float Tick(bool vsyncPaces);

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine::render
