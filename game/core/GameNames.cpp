#include "game/core/GameNames.h"

#include <algorithm>

namespace game {

namespace {

template <size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

int ModeIndex(std::string_view modeName) {
    const auto found = std::find(kModeNames.begin(), kModeNames.end(), modeName);
    return found == kModeNames.end() ? 0 : static_cast<int>(found - kModeNames.begin());
}

bool IsModeName(std::string_view name) {
    return Contains(kModeNames, name);
}

bool IsLocationName(std::string_view name) {
    return Contains(kLocationNames, name);
}

bool IsMotorbikeName(std::string_view name) {
    return Contains(kMotorbikeNames, name);
}

}  // namespace game
