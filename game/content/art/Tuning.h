#pragma once
// The game's tuning values: what each motorbike rides like and the highway's dimensions. They
// are read from data/Tuning.json, which the build embeds in the program; Game() parses it once.

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace game::content {

/// The rider's values that make one motorbike ride as it does (fields of PlayerControls of the
/// same names). Throttle and brake act in steps, a few every 60th of a second.
struct BikeTuning {
    float minSpeed = 0.0f;      ///< lowest target speed, units/s
    float m_Topspeed = 0.0f;    ///< top speed without a wheelie, units/s
    float powerRange = 0.0f;    ///< target speed gained per throttle step, units/s
    float brakeRange = 0.0f;    ///< target speed lost per brake step, units/s
    float maxWheelSpin = 0.0f;  ///< lean limit; the handlebar turns this many degrees at minSpeed
    /// Crash ray's reach ahead of the rider's centre, units: the bike's nose and what the gap
    /// to a car closes in one frame.
    float Deathdist = 0.0f;
    float m_RevRangeBoundary = 0.0f;  ///< revs at the top of the lowest gear, 0..1
};

/// The highway's cross-section and segment lengths. Lengths in world units along the road
/// (z) or across it (x).
struct HighwayTuning {
    // Cross-section.

    std::array<float, 4> laneCenters{};  ///< x of traffic lanes 0 to 3, growing with the index
    float lineWidth = 0.0f;              ///< width of the painted lines
    float dashLength = 0.0f;             ///< length of a dash of the lane lines
    float dashGap = 0.0f;                ///< gap between two dashes
    float shoulderWidth = 0.0f;          ///< edge line to crash barrier
    float barrierHeight = 0.0f;          ///< crash barrier's height over the road

    // Segments and their pools.

    float segmentLength = 0.0f;    ///< length of a road segment
    float signalDistance = 0.0f;   ///< rider distance to a segment's end that asks for more road
    float startRoadLength = 0.0f;  ///< start road ahead of the rider's starting point
    float startRoadBehind = 0.0f;  ///< start road behind it, for the mirrors
    float destroyTimer = 0.0f;     ///< seconds a passed segment stays before going back to its pool
    int poolAmount = 0;            ///< clones made of each segment template at the ride's start

    // Air.

    float fogStartDistance = 0.0f;  ///< distance from the camera where the fog begins
    float fogEndDistance = 0.0f;    ///< distance from the camera where only fog is left

    /// x of the lines between neighbouring lanes, right to left of the rider (growing x).
    std::array<float, 3> LaneLineXs() const;
    /// x of the solid edge lines: [0] on the rider's right (negative x), [1] on the left.
    std::array<float, 2> EdgeLineXs() const;
    /// x of the barriers' faces towards the road, in the order of EdgeLineXs.
    std::array<float, 2> BarrierFaceXs() const;
};

struct Tuning {
    std::map<std::string, BikeTuning, std::less<>> motorbikes;  ///< by the names of GameNames.h
    HighwayTuning highway;                                      ///< the highway's dimensions

    /// The embedded tuning values, parsed on first use.
    static const Tuning& Game();
    /// Parses tuning text; throws nlohmann::json::exception on a missing or mistyped value.
    static Tuning Parse(std::string_view json);

    /// The values of a motorbike; throws std::out_of_range for a name the file lacks.
    const BikeTuning& Bike(std::string_view motorbikeName) const;
};

/// The text of data/Tuning.json, embedded at build time.
std::string_view TuningText();

}  // namespace game::content
