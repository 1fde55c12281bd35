#include "game/content/art/Tuning.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game::content {
namespace {

BikeTuning ParseBike(const nlohmann::json& j) {
    BikeTuning bike;
    bike.minSpeed = j.at("minSpeed").get<float>();
    bike.m_Topspeed = j.at("m_Topspeed").get<float>();
    bike.powerRange = j.at("powerRange").get<float>();
    bike.brakeRange = j.at("brakeRange").get<float>();
    bike.maxWheelSpin = j.at("maxWheelSpin").get<float>();
    bike.Deathdist = j.at("Deathdist").get<float>();
    bike.m_RevRangeBoundary = j.at("m_RevRangeBoundary").get<float>();
    return bike;
}

HighwayTuning ParseHighway(const nlohmann::json& j) {
    HighwayTuning road;
    road.laneCenters = j.at("laneCenters").get<std::array<float, 4>>();
    road.lineWidth = j.at("lineWidth").get<float>();
    road.dashLength = j.at("dashLength").get<float>();
    road.dashGap = j.at("dashGap").get<float>();
    road.shoulderWidth = j.at("shoulderWidth").get<float>();
    road.barrierHeight = j.at("barrierHeight").get<float>();
    road.segmentLength = j.at("segmentLength").get<float>();
    road.signalDistance = j.at("signalDistance").get<float>();
    road.startRoadLength = j.at("startRoadLength").get<float>();
    road.startRoadBehind = j.at("startRoadBehind").get<float>();
    road.destroyTimer = j.at("destroyTimer").get<float>();
    road.poolAmount = j.at("poolAmount").get<int>();
    road.fogStartDistance = j.at("fogStartDistance").get<float>();
    road.fogEndDistance = j.at("fogEndDistance").get<float>();
    return road;
}

}  // namespace

std::array<float, 3> HighwayTuning::LaneLineXs() const {
    std::array<float, 3> xs{};
    for (size_t i = 0; i < xs.size(); ++i) xs[i] = (laneCenters[i] + laneCenters[i + 1]) * 0.5f;
    return xs;
}

std::array<float, 2> HighwayTuning::EdgeLineXs() const {
    // Each outer lane is as wide as the gap to its neighbour's centre.
    const float right = laneCenters[0] - (laneCenters[1] - laneCenters[0]) * 0.5f;
    const float left = laneCenters[3] + (laneCenters[3] - laneCenters[2]) * 0.5f;
    return {right, left};
}

std::array<float, 2> HighwayTuning::BarrierFaceXs() const {
    const std::array<float, 2> edges = EdgeLineXs();
    return {edges[0] - shoulderWidth, edges[1] + shoulderWidth};
}

const Tuning& Tuning::Game() {
    static const Tuning tuning = Parse(TuningText());
    return tuning;
}

Tuning Tuning::Parse(std::string_view json) {
    const nlohmann::json j = nlohmann::json::parse(json);
    Tuning tuning;
    for (const auto& [name, bike] : j.at("motorbikes").items())
        tuning.motorbikes.emplace(name, ParseBike(bike));
    tuning.highway = ParseHighway(j.at("highway"));
    return tuning;
}

const BikeTuning& Tuning::Bike(std::string_view motorbikeName) const {
    const auto it = motorbikes.find(motorbikeName);
    if (it == motorbikes.end())
        throw std::out_of_range("no tuning for the motorbike " + std::string(motorbikeName));
    return it->second;
}

}  // namespace game::content
