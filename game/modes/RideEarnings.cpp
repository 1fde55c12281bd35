#include "game/modes/RideEarnings.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace game {
namespace {

/// Nearest whole number, halves to the even one (the rounding mode C++ starts in); clamped to
/// the range an int holds, as a ride's totals cannot be trusted to stay small.
int RoundHalfEven(double value) {
    const double rounded = std::nearbyint(value);
    if (std::isnan(rounded)) return 0;
    return static_cast<int>(
        std::clamp(rounded, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

RideEarnings EarningsOf(const RideTotals& ride) {
    RideEarnings money;
    money.distanceMoney = RoundHalfEven(static_cast<double>(ride.distance) * 3.0 / 200.0);
    money.oppositeDirectionTimeMoney =
        RoundHalfEven(static_cast<double>(ride.oppositeDirectionTime) * 3.0 / 2.0);
    money.closeOvertakesMoney = RoundHalfEven(static_cast<double>(ride.closeOvertakes) * 8.0);
    money.policePursuitTimeMoney = RoundHalfEven(static_cast<double>(ride.policePursuitTime) * 3.0);
    const double total = static_cast<double>(RoundHalfEven(ride.score / 10.0)) +
                         money.distanceMoney + money.oppositeDirectionTimeMoney +
                         money.closeOvertakesMoney + money.policePursuitTimeMoney;
    money.totalMoney = RoundHalfEven(total);
    return money;
}

int MoneyLeftAfterTick(int left) {
    if (left > 2000) return left - 800;
    if (left > 1000) return left - 300;
    if (left >= 101) return left - 40;
    if (left >= 21) return left - 15;
    return std::max(left - 5, 0);
}

}  // namespace game
