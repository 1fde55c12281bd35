#pragma once
// What ended a ride, as the rider records it when it first dies; the trace shows it so that a
// replayed ride tells which check killed it.

#include <string_view>

namespace game {

enum class CrashCause {
    None,        ///< still riding (or revived)
    FrontRay,    ///< an obstacle or car straight ahead, found by the front crash ray
    CarContact,  ///< touched a traffic car faster than three times the minimum speed
    WallScrape,  ///< scraped a border wall faster than twice the minimum speed
    Other,       ///< killed from outside the rider's checks (a hazard of the road)
};

constexpr std::string_view CrashCauseName(CrashCause cause) {
    switch (cause) {
        case CrashCause::None:
            return "None";
        case CrashCause::FrontRay:
            return "FrontRay";
        case CrashCause::CarContact:
            return "CarContact";
        case CrashCause::WallScrape:
            return "WallScrape";
        case CrashCause::Other:
            return "Other";
    }
    return "None";
}

}  // namespace game
