#pragma once
// The rides the autopilot has ridden in this run, for the program's report: how far and how
// long each went and how it ended. A soak run restarts the ride after every crash, so the log
// holds one entry per ride, the one under way last.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/ride/CrashCause.h"

namespace game {

struct RideSummary {
    float distance = 0.0f;  ///< world units ridden (the rider's Distance)
    float seconds = 0.0f;   ///< game time from the ride's start to its crash, or to the last frame
    bool crashed = false;
    CrashCause cause = CrashCause::None;  ///< what ended the ride, once crashed
};

class AutopilotLog {
  public:
    /// Every ride so far, in the order ridden.
    static const std::vector<RideSummary>& rides();
    /// Opens the entry of a new ride; its index.
    static std::size_t BeginRide();
    static RideSummary& ride(std::size_t index);
    /// Forgets every ride; for a new run, while no autopilot rides.
    static void Clear();

    /// One line per ride, e.g. "ride 2: 16211 units in 180.0 s, crashed (CarContact)" or
    /// "ride 3: 812 units in 9.5 s, still riding".
    static std::string Report();
    /// [{"distance": ..., "seconds": ..., "ended": "CarContact" or "riding"}, ...]
    static nlohmann::json ToJson();
};

}  // namespace game
