#pragma once
// What the autopilot sees of the road: lines along the road, side by side across the four
// lanes, each holding the nearest car ahead of the rider on that line, how far ahead it is,
// how fast the rider closes on it and how fast it drifts sideways (a car changing lanes). The
// lines are closer together than the narrowest car is wide, so every car lies on at least one.
// A line that meets the same car two frames running knows its speeds; a car met for the first
// time counts as standing and straight.
//
// The cars are the traffic pool's, read where they are in this frame (their bodies' bounds),
// which keeps the speeds steady from frame to frame although the physics steps at 50 a second
// and the frames come at 60. Only the road itself is looked along: the lines lie between the
// border walls, which the rider measures on its own.
//
// A car level with the rider is met, however far back its tail lies; cars wholly behind the
// rider are looked past, so a car just overtaken does not hide the road ahead on its line.

#include <algorithm>
#include <array>
#include <span>

#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace game {

class RoadScan {
  public:
    /// Lines at most: at kLineSpacing they reach 34.5 units across, more than the four lanes.
    static constexpr int kMaxLines = 24;
    /// Across the road (world x); the narrowest car is 1.75 wide.
    static constexpr float kLineSpacing = 1.5f;
    /// Ahead of the rider's centre, as far as the lines look; a clear line reports this.
    static constexpr float kReachAhead = 250.0f;
    /// A body whose front is further behind the rider's centre than this is behind it: the
    /// bike's half length and a little.
    static constexpr float kBehindRider = 1.8f;
    /// Room the bike needs either side of its centre line: its half width (0.45) and a margin.
    static constexpr float kRiderRoom = 1.2f;

    struct Line {
        float x = 0.0f;  ///< where the line runs, world x (units)
        /// Along the road from the rider's centre to the body's tail; negative when the body
        /// is level with the rider; kReachAhead when the line is clear.
        float freeRoad = kReachAhead;
        float closing = 0.0f;  ///< how fast freeRoad shrinks (units/s); < 0: it draws away
        const engine::Collider* body = nullptr;  ///< the body met; none on a clear line
        float bodyX = 0.0f;                      ///< world x of the body's centre (units)
        float bodyHalfWidth = 0.0f;              ///< half the body's width along x (units)
        float drift = 0.0f;  ///< the body's sideways speed, averaged (units/s of world x)

        /// The body takes up some of the road from x0 to x1 that the bike needs, now or,
        /// drifting on, within the given seconds. Inline: the lane choice asks it of every
        /// line several times a frame, and most lines are clear.
        bool Covers(float x0, float x1, float seconds = 0.0f) const {
            if (!body) return false;
            const float later = bodyX + drift * seconds;
            const float reach = bodyHalfWidth + kRiderRoom;
            return std::max(bodyX, later) + reach > std::min(x0, x1) &&
                   std::min(bodyX, later) - reach < std::max(x0, x1);
        }
    };

    /// Evenly spaced lines from xMin to xMax (world x), at most kMaxLines of them, all clear.
    void SetLines(float xMin, float xMax);

    /// Finds each line's nearest car along the road (the rider's facing, which the road runs
    /// along) among the bodies that are active and enabled. riderSpeed (units/s) is the
    /// closing speed on a car met for the first time; dt the time since the last look (s).
    void Look(const glm::vec3& riderPosition, const glm::vec3& facing,
              std::span<const engine::Collider* const> bodies, float riderSpeed, float dt);

    int lineCount() const { return lineCount_; }
    const Line& line(int index) const { return lines_[static_cast<size_t>(index)]; }
    /// A line to set as a cast would (for tests of what the autopilot decides).
    Line& line(int index) { return lines_[static_cast<size_t>(index)]; }

    /// The least of measure(line) over the lines whose body covers the road from x0 to x1
    /// within the given seconds; kReachAhead when none does.
    template <class Measure>
    float LeastAcross(float x0, float x1, float seconds, Measure measure) const {
        float least = kReachAhead;
        for (int i = 0; i < lineCount_; ++i) {
            const Line& l = line(i);
            if (l.Covers(x0, x1, seconds)) least = std::min(least, measure(l));
        }
        return least;
    }
    /// The free road the bike has ahead of it at x.
    float FreeRoadAt(float x) const {
        return LeastAcross(x, x, 0.0f, [](const Line& l) { return l.freeRoad; });
    }

  private:
    /// What one line's ray met this frame, as Line holds it.
    struct Sighting {
        float freeRoad = kReachAhead;            ///< as Line::freeRoad (units)
        const engine::Collider* body = nullptr;  ///< none on a clear line
        float bodyX = 0.0f;                      ///< world x of the body's centre (units)
        float bodyHalfWidth = 0.0f;              ///< half its width along x (units)
    };
    /// Moves a line on to what it sees this frame, dt after the last.
    void See(Line& line, const Sighting& seen, float riderSpeed, float dt);

    int lineCount_ = 0;                    ///< lines in use, the first of lines_
    std::array<Line, kMaxLines> lines_{};  ///< from the lowest x up
};

}  // namespace game
