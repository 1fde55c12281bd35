#pragma once
// What a ride pays, and how the game-over screen counts it up.
//
// Each line pays its own rate, rounded to the nearest whole money with halves to the even
// neighbour: a tenth of the score, 0.015 a unit of distance, 1.5 a second on the oncoming
// side, 8 a close overtake and 3 a second under police pursuit. The rates are applied as
// exact fractions (the score over 10, the distance times 3 over 200...), so that a product
// that is exactly a half in decimal (a score of 1225 pays 122.5) is a half here too and goes
// to the even neighbour, not wherever a binary 0.1 would push it.

namespace game {

/// The five totals a ride leaves in the ride keys.
struct RideTotals {
    int score = 0;
    float distance = 0.0f;
    float oppositeDirectionTime = 0.0f;  ///< s
    int closeOvertakes = 0;
    float policePursuitTime = 0.0f;  ///< s
};

struct RideEarnings {
    int distanceMoney = 0;
    int oppositeDirectionTimeMoney = 0;
    int closeOvertakesMoney = 0;
    int policePursuitTimeMoney = 0;
    int totalMoney = 0;  ///< the four lines and a tenth of the score, which has no line
};

RideEarnings EarningsOf(const RideTotals& ride);

/// One tick of the counting animation: the money still to count after it. Big amounts go
/// in big steps (800 above 2000, 300 above 1000, 40 from 101, 15 from 21, then 5), never
/// below 0. 2300 takes 31 ticks.
int MoneyLeftAfterTick(int left);

}  // namespace game
