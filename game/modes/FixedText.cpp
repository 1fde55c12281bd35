#include "game/modes/FixedText.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string FixedText(float value, int decimals) {
    // A float times a power of ten up to 10^6 is exact in a double, so the rounding below
    // sees the true value; printf alone would round exact halves to even.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    return text;
}

}  // namespace game
