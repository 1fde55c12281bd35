#include "game/autopilot/LaneChoice.h"

#include <algorithm>
#include <cmath>

#include "game/autopilot/RoadScan.h"

namespace game {

namespace {

/// From the rider's centre to a wall's face: the bike's half width (0.45) and room to spare,
/// since a scrape at speed ends the ride.
constexpr float kWallClearance = 2.0f;
/// Free road the bike needs ahead of its centre on any line it rides over: the longest front
/// crash ray (3.2 ahead of the centre) and a margin.
constexpr float kFrontClearance = 4.5f;
/// Sideways speed the steering keeps up across a lane (units/s); full tilt gives 39 at the
/// lowest speed and more above it.
constexpr float kSidewaysSpeed = 30.0f;
/// Nearer than this to a lane's centre the bike is in that lane (units).
constexpr float kInLane = 0.5f;
/// How far ahead in time a lane's free road is judged (s).
constexpr float kOutlook = 2.0f;
/// Units of free road the lane headed for is worth more than another.
constexpr float kStayBonus = 15.0f;
constexpr float kMiddleLaneBonus = 5.0f;
/// Units of free road each unit of x to cross costs, so that of two equally free lanes the
/// nearer one wins.
constexpr float kSidewaysCost = 0.2f;
/// The speed follows the brake with this lag (s): it closes a fifth of the gap to the target
/// speed each tenth of a second.
constexpr float kBrakeLag = 0.25f;
/// Units of road to spare below which the bike stops pulling and coasts.
constexpr float kCoastMargin = 30.0f;

/// Every body between the bike and the far side of its room at toX must stay far enough ahead
/// until the bike gets beside it; bodies on the side the bike moves away from do not count.
bool WayAcrossOpen(const RoadScan& scan, float fromX, float toX) {
    const float direction = toX >= fromX ? 1.0f : -1.0f;
    const float distance = std::abs(toX - fromX);
    for (int i = 0; i < scan.lineCount(); ++i) {
        const RoadScan::Line& line = scan.line(i);
        if (!line.body) continue;
        const float toward = (line.bodyX - fromX) * direction;
        const float gap = toward - line.bodyHalfWidth - RoadScan::kRiderRoom;
        if (toward < 0.0f || gap > distance) continue;
        const float closing = std::max(0.0f, line.closing);
        const float needed = kFrontClearance + closing * std::max(0.0f, gap) / kSidewaysSpeed;
        if (line.freeRoad < needed) return false;
    }
    return true;
}

bool ClearOfWalls(float x, const RiderView& rider) {
    return x >= rider.wallMinX + kWallClearance && x <= rider.wallMaxX - kWallClearance;
}

/// x moved clear of both walls; halfway between them on a road too narrow for that.
float OffTheWalls(float x, const RiderView& rider) {
    const float low = rider.wallMinX + kWallClearance;
    const float high = rider.wallMaxX - kWallClearance;
    return low <= high ? std::clamp(x, low, high) : (rider.wallMinX + rider.wallMaxX) / 2.0f;
}

/// The free road of a lane kOutlook from now, cars drifting into it included.
float Outlook(const RoadScan& scan, float x) {
    return scan.LeastAcross(x, x, kOutlook, [](const RoadScan::Line& line) {
        return std::min(RoadScan::kReachAhead, line.freeRoad - line.closing * kOutlook);
    });
}

/// Road to spare at x beyond what the brake needs, cars drifting in within kOutlook included.
/// A car level with the bike that the bike is passing asks for no brake: braking would only
/// keep the two side by side for longer.
float RoadToSpare(const RoadScan& scan, float x, const RiderView& rider) {
    return scan.LeastAcross(x, x, kOutlook, [&](const RoadScan::Line& line) {
        if (line.freeRoad < 0.0f && (line.closing > 0.0f || rider.racing))
            return RoadScan::kReachAhead;
        return line.freeRoad - kFrontClearance - BrakingRoad(line.closing, rider.brakeDecel);
    });
}

/// On its way across to its lane, the bike keeps to it while the way stays open: choosing
/// again half way over would have it swing back and forth in front of the cars it crosses.
bool StaysOnItsWay(const RoadScan& scan, std::span<const RideLine> lines, const RiderView& rider) {
    if (rider.lane < 0 || rider.lane >= static_cast<int>(lines.size())) return false;
    const float x = lines[static_cast<size_t>(rider.lane)].x;
    return std::abs(rider.x - x) >= kInLane && ClearOfWalls(x, rider) &&
           WayAcrossOpen(scan, rider.x, x);
}

/// The reachable line with the best score; none (-1) when no line can be reached.
int BestLane(const RoadScan& scan, std::span<const RideLine> lines, const RiderView& rider) {
    int best = -1;
    float bestScore = 0.0f;
    for (int lane = 0; lane < static_cast<int>(lines.size()); ++lane) {
        const float x = lines[static_cast<size_t>(lane)].x;
        if (!ClearOfWalls(x, rider)) continue;
        const bool inLane = lane == rider.lane && std::abs(rider.x - x) < kInLane;
        if (!inLane && !WayAcrossOpen(scan, rider.x, x)) continue;
        float score = Outlook(scan, x) - kSidewaysCost * std::abs(x - rider.x);
        if (lane == rider.lane) score += kStayBonus;
        score += lines[static_cast<size_t>(lane)].bonus;
        if (best < 0 || score > bestScore) {
            best = lane;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

float BrakingRoad(float closing, float brakeDecel) {
    if (closing <= 0.0f) return 0.0f;
    return closing * closing / (2.0f * brakeDecel) + closing * kBrakeLag;
}

std::array<RideLine, 4> LaneLines(const TrafficLanes& lanes) {
    return {RideLine{lanes[0], 0.0f}, RideLine{lanes[1], kMiddleLaneBonus},
            RideLine{lanes[2], kMiddleLaneBonus}, RideLine{lanes[3], 0.0f}};
}

LaneChoice ChooseLane(const RoadScan& scan, const TrafficLanes& lanes, const RiderView& rider) {
    const std::array<RideLine, 4> lines = LaneLines(lanes);
    return ChooseLine(scan, lines, lanes, rider);
}

LaneChoice ChooseLine(const RoadScan& scan, std::span<const RideLine> lines,
                      const TrafficLanes& lanes, const RiderView& rider) {
    LaneChoice choice;
    for (size_t lane = 0; lane < lanes.size(); ++lane)
        choice.laneFreeRoad[lane] = scan.FreeRoadAt(lanes[lane]);
    choice.lane = StaysOnItsWay(scan, lines, rider) ? rider.lane : BestLane(scan, lines, rider);
    choice.targetX =
        choice.lane >= 0 ? lines[static_cast<size_t>(choice.lane)].x : OffTheWalls(rider.x, rider);
    const float spare =
        std::min(RoadToSpare(scan, choice.targetX, rider), RoadToSpare(scan, rider.x, rider));
    if (spare < 0.0f)
        choice.pedal = Pedal::Brake;
    else if (spare < kCoastMargin)
        choice.pedal = Pedal::Coast;
    return choice;
}

}  // namespace game
