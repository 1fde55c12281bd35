#include "game/modes/FixedText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

/// The powers of ten the HUD's texts use, exact; pow makes the same numbers more slowly.
constexpr std::array<double, 7> kScales{1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};

}  // namespace

std::string FixedText(float value, int decimals) {
    // A float times a power of ten up to 10^6 is exact in a double, so the rounding below
    // sees the true value; printf alone would round exact halves to even.
    const bool tabled = decimals >= 0 && decimals < static_cast<int>(kScales.size());
    const double scale = tabled ? kScales[static_cast<size_t>(decimals)] : std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    // The HUD prints this several times a second: to_chars writes what printf's "%.*f" does,
    // without parsing a format.
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals);
    if (error == std::errc()) return std::string(text, end);
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    return text;
}

}  // namespace game
