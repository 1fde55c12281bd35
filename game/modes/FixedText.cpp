#include "game/modes/FixedText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace game {
namespace {

constexpr std::array<std::uint64_t, 7> kPowersOfTen{1, 10, 100, 1000, 10000, 100000, 1000000};
/// Whole numbers of units below this print exactly as printf would print them scaled back.
constexpr double kExactUnits = 1e15;

}  // namespace

std::string FixedText(float value, int decimals) {
    // A float times a power of ten up to 10^6 is exact in a double, so the rounding below
    // sees the true value; printf alone would round exact halves to even.
    const bool tabled = decimals >= 0 && decimals < static_cast<int>(kPowersOfTen.size());
    const double scale = tabled ? static_cast<double>(kPowersOfTen[static_cast<size_t>(decimals)])
                                : std::pow(10.0, decimals);
    const double units = std::round(static_cast<double>(value) * scale);
    if (!tabled || !(std::abs(units) < kExactUnits)) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, units / scale);
        return text;
    }
    // The HUD prints its speed and distance every step: the digits of the whole number of
    // units, the point put in, are what printf makes of units / scale, at a tenth the cost.
    const auto whole = static_cast<std::uint64_t>(std::abs(units));
    const std::uint64_t power = kPowersOfTen[static_cast<size_t>(decimals)];
    char text[32];
    char* end = text;
    if (std::signbit(units)) *end++ = '-';
    end = std::to_chars(end, text + sizeof text, whole / power).ptr;
    if (decimals > 0) {
        *end++ = '.';
        std::uint64_t fraction = whole % power;
        for (int i = decimals; i-- > 0;) {
            end[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        end += decimals;
    }
    return std::string(text, end);
}

}  // namespace game
