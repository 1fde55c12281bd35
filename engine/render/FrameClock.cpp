#include "engine/render/FrameClock.h"

#include <thread>

#include "engine/render/Application.h"

namespace engine::render {

float FrameClock::Tick(bool vsyncPaces) {
    if (!started_) {
        started_ = true;
        last_ = Clock::now();
        return 1.0f / 60.0f;
    }
    const int target = Application::targetFrameRate();
    if (!vsyncPaces && target > 0) {
        const auto slot = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / target));
        std::this_thread::sleep_until(last_ + slot);
    }
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return seconds;
}

}  // namespace engine::render
