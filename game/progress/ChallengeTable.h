#pragma once
// The 22 challenges, in the order the checker tests them: four families, each counted by one
// settings key against rising thresholds. A challenge is reached when its counter is at
// least its threshold; its tick key then holds 1 for good. Reaching one also ticks every
// lower one of its family, so those never come up later.

#include <array>
#include <cstddef>
#include <optional>

#include "game/core/SettingKey.h"

namespace game {

enum class ChallengeFamily {
    Meat,    ///< "TotalMeat"
    Wings,   ///< "SavedWingsAttempts", the wings power-ups held
    Crowns,  ///< "SavedCrownAttempts", the crown power-ups held
    Meters,  ///< "Distance" of the current ride, rounded down
};

struct Challenge {
    const IntKey* tick;
    ChallengeFamily family;
    int threshold;
    const char* title;       ///< the notice's title line
    const char* secondLine;  ///< the notice's second line (a point separates the thousands)
};

inline constexpr std::size_t kChallengeCount = 22;

const std::array<Challenge, kChallengeCount>& Challenges();

/// The family's counter as it is compared with the thresholds: the distance rounded down.
/// rideDistance stands in for the stored "Distance" when given.
double ChallengeCounter(ChallengeFamily family, std::optional<float> rideDistance = {});

}  // namespace game
