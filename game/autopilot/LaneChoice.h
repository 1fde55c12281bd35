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

#include <array>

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
};

struct LaneChoice {
    int lane = -1;         ///< the lane headed for; -1: no lane can be reached, hold the line
    float targetX = 0.0f;  ///< world x to steer to
    Pedal pedal = Pedal::Throttle;
    std::array<float, 4> laneFreeRoad{};  ///< free road ahead in each lane (units)
};

/// Road (units) the brake needs to bring the bike down by closing units/s.
float BrakingRoad(float closing, float brakeDecel);

LaneChoice ChooseLane(const RoadScan& scan, const TrafficLanes& lanes, const RiderView& rider);

}  // namespace game
