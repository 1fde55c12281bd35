#include "game/ride/DigitalSpeedometer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

/// The lit segments of each digit, bit 0 for a to bit 6 for g.
constexpr std::array<std::uint8_t, 10> kLit{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                            0x6D, 0x7D, 0x07, 0x7F, 0x6F};

}  // namespace

void DigitalSpeedometer::Update() {
    const float speed = rider->curSpeedMetric;
    const int value =
        std::isfinite(speed) ? static_cast<int>(std::lround(std::clamp(speed, 0.0f, 999.0f))) : 0;
    if (value != shown_) Show(value);
}

void DigitalSpeedometer::Show(int value) {
    shown_ = value;
    int divisor = 100;
    for (int digit = 0; digit < kDigits; ++digit, divisor /= 10) {
        // No leading zeros: 7 reads "  7", not "007".
        const bool blank = digit < kDigits - 1 && value < divisor;
        const std::uint8_t lit = blank ? 0 : kLit[static_cast<size_t>(value / divisor % 10)];
        for (int segment = 0; segment < kSegments; ++segment)
            segments[static_cast<size_t>(digit)][static_cast<size_t>(segment)]->SetActive(
                (lit >> segment) & 1);
    }
}

}  // namespace game
