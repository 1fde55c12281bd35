#pragma once
// How the autopilot picks its lane and works its pedals from what its rays see.
//
// The lane with the most free road wins, judged a little ahead in time: the free road left
// after two seconds at the present closing speed, counting the cars that drift into the lane
// meanwhile, so a lane whose car draws away beats one whose car stands, and a lane a car is
// changing into is no free lane. Only lanes the bike can reach now count: the way across is
// open when every car between the bike and the lane is still far enough ahead by the time
// the bike gets beside it, and a car level with the rider on that side closes it. The lane
// headed for keeps a bonus, so the bike does not dither between two equally free lanes, and
// the two middle lanes a small one, since they leave a way out on either side; of two equally
// free lanes the nearer wins. Once on its way across, the bike keeps to the lane it chose
// while the way stays open. Lanes too close to a border wall are never chosen.
//
// The pedals follow the road ahead of the bike and in the lane headed for: the brake when the
// bike is boxed in, that is when a car ahead is nearer than the road the brake needs to bring
// the bike down to that car's speed; coasting a little before that; the throttle otherwise.
// A car level with the bike that the bike is overtaking is passed, not braked for.
//
// The lines the bike may ride are the four lanes, or (ChooseLine) any other set: racing, the
// autopilot adds the lane markings between them, where it passes the cars on both sides
// close enough to count as close overtakes and seldom has to brake.

#include <array>
#include <span>

#include "game/traffic/TrafficLanes.h"

namespace game {

class RoadScan;

enum class Pedal {
    Throttle,
    Coast,
    Brake,
};

/// What the autopilot knows of its own bike and the road's walls.
struct RiderView {
    float x = 0.0f;            ///< world x of the rider's centre
    int lane = -1;             ///< the lane headed for until now; -1 none
    float wallMinX = -1e9f;    ///< inner face of the wall at the low-x side (the rider's right)
    float wallMaxX = 1e9f;     ///< inner face of the wall at the high-x side (the rider's left)
    float brakeDecel = 12.0f;  ///< speed the brake takes off at least, units/s per second
    /// Racing, a car level with the bike is never braked for, even one drawing ahead (the
    /// police car matching the bike's pace): braking would only hand it the lead.
    bool racing = false;
};

/// A line along the road the bike may ride, and what it is worth above the free road it has.
struct RideLine {
    float x = 0.0f;      ///< world x
    float bonus = 0.0f;  ///< units of free road
};

struct LaneChoice {
    /// The line headed for, an index of the lines chosen from (with the four lanes: the lane);
    /// -1: no line can be reached, hold the line ridden.
    int lane = -1;
    float targetX = 0.0f;  ///< world x to steer to
    Pedal pedal = Pedal::Throttle;
    std::array<float, 4> laneFreeRoad{};  ///< free road ahead in each lane (units)
};

/// Road (units) the brake needs to bring the bike down by closing units/s.
float BrakingRoad(float closing, float brakeDecel);

/// The four lanes as lines to ride; the two middle ones keep a way out on either side.
std::array<RideLine, 4> LaneLines(const TrafficLanes& lanes);

/// The best of the four lanes.
LaneChoice ChooseLane(const RoadScan& scan, const TrafficLanes& lanes, const RiderView& rider);
/// The best of lines; rider.lane is an index of lines. laneFreeRoad is measured at lanes.
LaneChoice ChooseLine(const RoadScan& scan, std::span<const RideLine> lines,
                      const TrafficLanes& lanes, const RiderView& rider);

}  // namespace game
