#pragma once
// The best time-trial run on one motorbike and one location, kept so the next races can be
// measured against it: the rider's line as (x, z) every sampleInterval seconds from the
// scene's start, and the seconds at which it passed checkpoints 1 to 4 and the finish.
//
// Each run has a small file of its own in the data folder, beside the settings store:
// "TimeTrialGhost_<location>_<motorbike>.json", a JSON object
//   {"format": "tiltride-time-trial-ghost", "version": 1, "motorbike": "YamahaYZF750R",
//    "location": "Highway", "sampleInterval": 0.1, "markTimes": [t1, t2, t3, t4, finish],
//    "samples": [[x, z], ...]}
// A file that does not parse, is of another format, version, motorbike or location, or holds
// values no race can have (times before the start or out of order, a line off the road, too
// few or too many samples) is refused with the reason.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace game {

struct GhostRun {
    static constexpr const char* kFormat = "tiltride-time-trial-ghost";
    static constexpr int kVersion = 1;
    /// More samples than any race can take at the shortest interval: 10 minutes at 0.1 s.
    static constexpr std::size_t kMaxSamples = 6000;
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    std::string motorbike;
    std::string location;
    float sampleInterval = 0.1f;       ///< seconds between samples
    std::vector<glm::vec2> samples;    ///< (x, z) from the scene's start
    std::array<float, 5> markTimes{};  ///< s at checkpoints 1 to 4 and the finish

    float finishTime() const { return markTimes.back(); }
    /// Seconds the line covers.
    float duration() const;
    /// Where the run was t seconds after the start, between the samples; held at the ends.
    glm::vec2 PositionAt(float t) const;
};

/// The file of the best run on this motorbike at this location, in folder; none for a name
/// that is not one of the game's bikes or locations (the names come from the settings store,
/// and a file name is made of them).
std::optional<std::filesystem::path> GhostRunPath(const std::filesystem::path& folder,
                                                  std::string_view location,
                                                  std::string_view motorbike);

/// The run in file, when it is one of this motorbike at this location; otherwise nullopt with
/// why it was refused (a missing file says so too).
std::optional<GhostRun> ReadGhostRun(const std::filesystem::path& file, std::string_view motorbike,
                                     std::string_view location, std::string& why);

/// Writes run to file whole or not at all; false with the reason on failure.
bool WriteGhostRun(const std::filesystem::path& file, const GhostRun& run, std::string& error);

}  // namespace game
