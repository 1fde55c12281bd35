#pragma once
// The garage's four motorbikes in garage order (positions 1 to 4): the name the store keeps
// under "MotorbikeName", the name the garage shows, the price and the three statistics, and
// the key whose existence means the motorbike is owned. The statistics are fixed texts and bar
// fills, the same wherever the garage shows a motorbike.

#include <array>
#include <string_view>

#include "game/core/SettingKey.h"

namespace game {

inline constexpr int kSUZUKIDR200SPrice = 2000;  ///< shown, never paid: the first bike is free
inline constexpr int kBMW1100RPrice = 5000;
inline constexpr int kYamahaYZF750RPrice = 7500;
inline constexpr int kHarleyDavidsonNRPrice = 9000;

struct GarageStat {
    const char* text;  ///< the statistic's label
    float fill;        ///< its bar, 0..1
};

struct GarageBike {
    int position;                 ///< 1 to 4
    std::string_view storedName;  ///< as "MotorbikeName" holds it
    const char* displayedName;
    int price;
    GarageStat power, brakes, handling;
    /// Owned while this key exists, whatever it holds; the first motorbike is always owned.
    const IntKey* ownershipKey;
};

inline constexpr int kGarageSize = 4;

/// In garage order.
const std::array<GarageBike, kGarageSize>& GarageBikes();
/// The motorbike at a garage position; any position but 1 to 4 gives the first motorbike.
const GarageBike& GarageBikeAt(int position);
/// The motorbike of a stored name; any other name gives the first motorbike.
const GarageBike& GarageBikeNamed(std::string_view storedName);
/// The first motorbike always; another while its ownership key exists.
bool IsOwned(const GarageBike& bike);

}  // namespace game
