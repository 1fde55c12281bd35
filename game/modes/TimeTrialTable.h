#pragma once
// The time trial's course and clock: 15000 of road from z = 0 towards -z, checkpoints every
// 3000 and the finish at -15000, each with its bonus score; the seconds the clock starts with
// and each checkpoint adds, by motorbike (the stronger the bike, the less time it gets).

#include <array>
#include <string>
#include <string_view>

namespace game {

/// Checkpoints 1 to 4 and the finish.
inline constexpr int kTimeTrialMarks = 5;
/// The finish: the course's length along -z.
inline constexpr float kTimeTrialFinishZ = -15000.0f;
/// z of checkpoints 1 to 4 and the finish: reached at or below.
inline constexpr std::array<float, kTimeTrialMarks> kTimeTrialMarkZ{-3000.0f, -6000.0f, -9000.0f,
                                                                    -12000.0f, -15000.0f};
/// The bonus score of each mark (times the multiplier, which stays 1 in the time trial).
inline constexpr std::array<int, kTimeTrialMarks> kTimeTrialBonus{500, 1000, 1000, 2000, 3000};

struct TimeTrialTimes {
    int bikePowerLvl = 1;                ///< 1 to 5
    float start = 38.0f;                 ///< seconds on the clock at the start
    std::array<float, 4> checkpoints{};  ///< seconds each of checkpoints 1 to 4 adds
};

/// The times for a motorbike by its stored name; any other name gets the slowest bike's.
TimeTrialTimes TimeTrialTimesFor(std::string_view motorbikeName);

/// Whole seconds as the labels show them: "35s".
std::string SecondsLabel(float seconds);

/// The section of the course (0 to 4) the rider is in at z: each 3000 long, the last one
/// from -12000 on.
int TimeTrialSection(float z);

}  // namespace game
