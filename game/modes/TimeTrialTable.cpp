#include "game/modes/TimeTrialTable.h"

#include <cmath>

#include "game/core/GameNames.h"

namespace game {

TimeTrialTimes TimeTrialTimesFor(std::string_view motorbikeName) {
    if (motorbikeName == motorbike::SUZUKIDR200S) return {2, 35.0f, {33.0f, 28.0f, 30.0f, 31.0f}};
    if (motorbikeName == motorbike::BMW1100R) return {3, 31.0f, {27.0f, 25.0f, 25.0f, 25.0f}};
    if (motorbikeName == motorbike::YamahaYZF750R) return {4, 25.0f, {24.0f, 24.0f, 24.0f, 23.0f}};
    if (motorbikeName == motorbike::HarleyDavidsonNR)
        return {5, 26.0f, {25.0f, 25.0f, 26.0f, 26.0f}};
    // "Vespa", and any other name.
    return {1, 38.0f, {35.0f, 32.0f, 33.0f, 33.0f}};
}

std::string SecondsLabel(float seconds) {
    return std::to_string(static_cast<int>(std::lround(seconds))) + "s";
}

int TimeTrialSection(float z) {
    int section = 0;
    while (section < kTimeTrialMarks - 1 && z <= kTimeTrialMarkZ[static_cast<size_t>(section)])
        ++section;
    return section;
}

}  // namespace game
