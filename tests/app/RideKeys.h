#pragma once
// The five ride keys a game-over screen zeroes and a continue brings back, as one trace line
// of "GUIManagerUGUI" shows the store holding them.

#include <vector>

#include <nlohmann/json.hpp>

namespace tiltride::test {

/// CurScore, Distance, OppositeDirTime, CloseOvertakes, PolicePursuitTime.
inline std::vector<double> RideKeysOf(const nlohmann::json& manager) {
    return {manager.at("CurScore"), manager.at("Distance"), manager.at("OppositeDirTime"),
            manager.at("CloseOvertakes"), manager.at("PolicePursuitTime")};
}

}  // namespace tiltride::test
