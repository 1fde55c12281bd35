#include "game/autopilot/RoadScan.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"

namespace game {

namespace {

/// Seconds over which a body's sideways speed is averaged: a car changing lanes moves
/// sideways in its physics steps, which some frames have none of.
constexpr float kDriftSmoothing = 0.2f;

}  // namespace

void RoadScan::SetLines(float xMin, float xMax) {
    const int gaps = std::max(1, static_cast<int>(std::ceil((xMax - xMin) / kLineSpacing)));
    lineCount_ = std::min(gaps + 1, kMaxLines);
    const float spacing = (xMax - xMin) / static_cast<float>(lineCount_ - 1);
    for (int i = 0; i < lineCount_; ++i) line(i) = {xMin + spacing * static_cast<float>(i)};
}

void RoadScan::Look(const glm::vec3& riderPosition, const glm::vec3& facing,
                    std::span<const engine::Collider* const> bodies, float riderSpeed, float dt) {
    std::array<Sighting, kMaxLines> seen{};
    for (const engine::Collider* body : bodies) {
        if (!body->isActiveAndEnabled()) continue;
        const engine::Bounds box = body->bounds();
        const float middle = glm::dot(box.center - riderPosition, facing);
        const float halfLength = glm::dot(glm::abs(facing), box.extents());
        const float tail = middle - halfLength;
        if (middle + halfLength <= -kBehindRider || tail >= kReachAhead) continue;
        for (int i = 0; i < lineCount_; ++i) {
            const float x = line(i).x;
            Sighting& nearest = seen[static_cast<size_t>(i)];
            if (x < box.min.x || x > box.max.x || tail >= nearest.freeRoad) continue;
            nearest = {tail, body, box.center.x, box.extents().x};
        }
    }
    for (int i = 0; i < lineCount_; ++i) See(line(i), seen[static_cast<size_t>(i)], riderSpeed, dt);
}

void RoadScan::See(Line& l, const Sighting& seen, float riderSpeed, float dt) {
    const bool known = seen.body && seen.body == l.body && dt > 0.0f;
    l.closing = !seen.body ? 0.0f : known ? (l.freeRoad - seen.freeRoad) / dt : riderSpeed;
    const float drift = known ? (seen.bodyX - l.bodyX) / dt : 0.0f;
    l.drift = known ? l.drift + (drift - l.drift) * std::min(1.0f, dt / kDriftSmoothing) : 0.0f;
    l.freeRoad = seen.freeRoad;
    l.body = seen.body;
    l.bodyX = seen.bodyX;
    l.bodyHalfWidth = seen.bodyHalfWidth;
}

}  // namespace game
