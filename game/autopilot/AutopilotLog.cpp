#include "game/autopilot/AutopilotLog.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace game {

namespace {

std::vector<RideSummary>& Rides() {
    static std::vector<RideSummary> rides;
    return rides;
}

std::string Ending(const RideSummary& ride) {
    return ride.crashed ? std::string(CrashCauseName(ride.cause)) : "riding";
}

}  // namespace

const std::vector<RideSummary>& AutopilotLog::rides() {
    return Rides();
}

std::size_t AutopilotLog::BeginRide() {
    Rides().emplace_back();
    return Rides().size() - 1;
}

RideSummary& AutopilotLog::ride(std::size_t index) {
    return Rides().at(index);
}

void AutopilotLog::Clear() {
    Rides().clear();
}

std::string AutopilotLog::Report() {
    std::string text;
    for (std::size_t i = 0; i < Rides().size(); ++i) {
        const RideSummary& ride = Rides()[i];
        const std::string ending = ride.crashed ? "crashed (" + Ending(ride) + ")" : "still riding";
        char line[160];
        std::snprintf(line, sizeof line, "ride %zu: %.0f units in %.1f s, %s\n", i + 1,
                      static_cast<double>(ride.distance), static_cast<double>(ride.seconds),
                      ending.c_str());
        text += line;
    }
    return text;
}

nlohmann::json AutopilotLog::ToJson() {
    nlohmann::json list = nlohmann::json::array();
    for (const RideSummary& ride : Rides())
        list.push_back(
            {{"distance", ride.distance}, {"seconds", ride.seconds}, {"ended", Ending(ride)}});
    return list;
}

}  // namespace game
