#include "game/autopilot/RoadScan.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {

/// Bodies a line's ray meets before the rider's tail at most: the stretch behind the rider
/// holds no more than three of the shortest cars.
constexpr int kMostBodiesBehind = 4;
/// How far past a body's front the next ray starts, so that it starts outside the body.
constexpr float kStepPast = 0.05f;
/// Seconds over which a body's sideways speed is averaged: a car changing lanes moves
/// sideways in its physics steps, which some frames have none of.
constexpr float kDriftSmoothing = 0.2f;

}  // namespace

bool RoadScan::Line::Covers(float x0, float x1, float seconds) const {
    if (!body) return false;
    const float later = bodyX + drift * seconds;
    const float reach = bodyHalfWidth + kRiderRoom;
    return std::max(bodyX, later) + reach > std::min(x0, x1) &&
           std::min(bodyX, later) - reach < std::max(x0, x1);
}

void RoadScan::SetLines(float xMin, float xMax) {
    const int gaps = std::max(1, static_cast<int>(std::ceil((xMax - xMin) / kLineSpacing)));
    lineCount_ = std::min(gaps + 1, kMaxLines);
    const float spacing = (xMax - xMin) / static_cast<float>(lineCount_ - 1);
    for (int i = 0; i < lineCount_; ++i) line(i) = {xMin + spacing * static_cast<float>(i)};
}

void RoadScan::Cast(const glm::vec3& riderPosition, const glm::vec3& facing,
                    std::uint32_t layerMask, float riderSpeed, float dt) {
    for (int i = 0; i < lineCount_; ++i) {
        Line& l = line(i);
        const Sighting seen = CastLine({l.x, riderPosition.y, riderPosition.z}, facing, layerMask);
        const bool known = seen.body && seen.body == l.body && dt > 0.0f;
        l.closing = !seen.body ? 0.0f : known ? (l.freeRoad - seen.freeRoad) / dt : riderSpeed;
        const float drift = known ? (seen.bodyX - l.bodyX) / dt : 0.0f;
        l.drift = known ? l.drift + (drift - l.drift) * std::min(1.0f, dt / kDriftSmoothing) : 0.0f;
        l.freeRoad = seen.freeRoad;
        l.body = seen.body;
        l.bodyX = seen.bodyX;
        l.bodyHalfWidth = seen.bodyHalfWidth;
    }
}

RoadScan::Sighting RoadScan::CastLine(const glm::vec3& origin, const glm::vec3& facing,
                                      std::uint32_t layerMask) const {
    float start = -kReachBehind;  // along the road from the rider's centre
    for (int met = 0; met < kMostBodiesBehind; ++met) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin + facing * start, facing, kReachAhead - start,
                                      layerMask, hit))
            break;
        // The rays meet the bodies where the last physics step left them; the bodies' own
        // bounds say where they are now, after this frame's moves.
        const engine::Bounds body = hit.collider->bounds();
        const float middle = glm::dot(body.center - origin, facing);
        const float halfLength = glm::dot(glm::abs(facing), body.extents());
        if (middle + halfLength > -kBehindRider)
            return {middle - halfLength, hit.collider, body.center.x, body.extents().x};
        start = middle + halfLength + kStepPast;
    }
    return {};
}

}  // namespace game
