#include "game/modes/GhostRun.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/MathUtil.h"
#include "engine/serial/FileBytes.h"
#include "game/core/GameNames.h"

namespace game {

namespace {

// What a line on our road can hold: within the border walls, from a little behind the start
// to a little beyond the finish.
constexpr float kMaxAbsX = 40.0f;
constexpr float kMinZ = -16000.0f;
constexpr float kMaxZ = 100.0f;
constexpr float kMinInterval = 0.01f;
constexpr float kMaxInterval = 1.0f;

bool IsFiniteNumber(const nlohmann::json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

/// The refusal of a file that parsed: empty when it holds a run of this bike and location.
std::string CheckRun(const nlohmann::json& doc, std::string_view motorbike,
                     std::string_view location) {
    if (!doc.is_object()) return "not a JSON object";
    if (doc.value("format", "") != GhostRun::kFormat) return "not a time-trial ghost";
    if (!doc.contains("version") || doc["version"] != GhostRun::kVersion)
        return "a version this game does not know";
    if (doc.value("motorbike", "") != motorbike) return "a run of another motorbike";
    if (doc.value("location", "") != location) return "a run of another location";
    if (!doc.contains("sampleInterval") || !IsFiniteNumber(doc["sampleInterval"]))
        return "no sample interval";
    const double interval = doc["sampleInterval"].get<double>();
    if (interval < kMinInterval || interval > kMaxInterval) return "a sample interval out of range";
    const nlohmann::json& marks = doc.value("markTimes", nlohmann::json());
    if (!marks.is_array() || marks.size() != 5) return "not five checkpoint times";
    // Marks passed in one frame share their time; none comes before the start.
    double previous = 0.0;
    for (const nlohmann::json& mark : marks) {
        if (!IsFiniteNumber(mark) || mark.get<double>() <= 0.0 || mark.get<double>() < previous)
            return "checkpoint times out of order";
        previous = mark.get<double>();
    }
    const nlohmann::json& samples = doc.value("samples", nlohmann::json());
    if (!samples.is_array() || samples.size() < 2 || samples.size() > GhostRun::kMaxSamples)
        return "too few or too many samples";
    for (const nlohmann::json& sample : samples) {
        if (!sample.is_array() || sample.size() != 2 || !IsFiniteNumber(sample[0]) ||
            !IsFiniteNumber(sample[1]))
            return "a sample that is no (x, z) pair";
        const double x = sample[0].get<double>();
        const double z = sample[1].get<double>();
        if (std::abs(x) > kMaxAbsX || z < kMinZ || z > kMaxZ) return "a sample off the road";
    }
    return "";
}

}  // namespace

float GhostRun::duration() const {
    return samples.empty() ? 0.0f : sampleInterval * static_cast<float>(samples.size() - 1);
}

glm::vec2 GhostRun::PositionAt(float t) const {
    if (samples.empty()) return glm::vec2(0.0f);
    const float at = std::clamp(t / sampleInterval, 0.0f, static_cast<float>(samples.size() - 1));
    const auto before = static_cast<std::size_t>(at);
    const std::size_t after = std::min(before + 1, samples.size() - 1);
    const float share = at - static_cast<float>(before);
    return samples[before] + (samples[after] - samples[before]) * share;
}

std::optional<std::filesystem::path> GhostRunPath(const std::filesystem::path& folder,
                                                  std::string_view location,
                                                  std::string_view motorbike) {
    if (std::ranges::find(kLocationNames, location) == kLocationNames.end() ||
        std::ranges::find(kMotorbikeNames, motorbike) == kMotorbikeNames.end())
        return std::nullopt;
    return folder /
           ("TimeTrialGhost_" + std::string(location) + "_" + std::string(motorbike) + ".json");
}

std::optional<GhostRun> ReadGhostRun(const std::filesystem::path& file, std::string_view motorbike,
                                     std::string_view location, std::string& why) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        why = "no best run yet";
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> bytes =
        engine::serial::ReadFileBytes(file, GhostRun::kMaxFileBytes, why);
    if (!bytes) return std::nullopt;
    const nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (doc.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    why = CheckRun(doc, motorbike, location);
    if (!why.empty()) return std::nullopt;
    GhostRun run;
    run.motorbike = motorbike;
    run.location = location;
    run.sampleInterval = doc["sampleInterval"].get<float>();
    for (std::size_t i = 0; i < run.markTimes.size(); ++i)
        run.markTimes[i] = doc["markTimes"][i].get<float>();
    run.samples.reserve(doc["samples"].size());
    for (const nlohmann::json& sample : doc["samples"])
        run.samples.emplace_back(sample[0].get<float>(), sample[1].get<float>());
    return run;
}

bool WriteGhostRun(const std::filesystem::path& file, const GhostRun& run, std::string& error) {
    nlohmann::json samples = nlohmann::json::array();
    for (const glm::vec2& sample : run.samples) {
        // A centimetre is finer than any line a rider rides.
        samples.push_back({std::round(static_cast<double>(sample.x) * 100.0) / 100.0,
                           std::round(static_cast<double>(sample.y) * 100.0) / 100.0});
    }
    const nlohmann::json doc = {
        {"format", GhostRun::kFormat},          {"version", GhostRun::kVersion},
        {"motorbike", run.motorbike},           {"location", run.location},
        {"sampleInterval", run.sampleInterval}, {"markTimes", run.markTimes},
        {"samples", std::move(samples)},
    };
    const std::string text = doc.dump();
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return engine::serial::WriteFileAtomically(
        file, temporary, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        error);
}

}  // namespace game
