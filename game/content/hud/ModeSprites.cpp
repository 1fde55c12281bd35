#include "game/content/hud/ModeSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/ui/SpriteAtlas.h"

namespace game::content {
namespace {

constexpr glm::ivec2 kIconPixels{96, 96};

float Inside(bool inside) {
    return inside ? 1.0f : 0.0f;
}

/// A five-pointed star centred in the cell, point up.
bool InStar(glm::vec2 p) {
    const glm::vec2 d = p - glm::vec2(0.5f, 0.54f);
    const float radius = glm::length(d);
    // The angle from straight up, folded into one of the ten half-points.
    const float angle = std::atan2(d.x, -d.y);
    const float sector = 2.0f * std::numbers::pi_v<float> / 10.0f;
    const float within = std::fmod(std::abs(angle) + sector, 2.0f * sector) - sector;
    constexpr float kOuter = 0.47f;
    constexpr float kInner = 0.19f;
    // The edge from the point (angle 0, kOuter) to the notch (angle sector, kInner).
    const float t = std::abs(within) / sector;
    const float edge = kOuter * kInner / (kInner + (kOuter - kInner) * t);
    return radius <= edge;
}

bool InDisc(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) <= radius;
}

bool InRing(glm::vec2 p, glm::vec2 centre, float inner, float outer) {
    const float d = glm::length(p - centre);
    return d >= inner && d <= outer;
}

/// A motorbike seen from the side, going right: two wheels, the body and the rider's back.
bool InBike(glm::vec2 p) {
    if (InRing(p, {0.22f, 0.7f}, 0.09f, 0.17f) || InRing(p, {0.78f, 0.7f}, 0.09f, 0.17f))
        return true;
    if (p.y >= 0.48f && p.y <= 0.62f && p.x >= 0.26f && p.x <= 0.76f) return true;  // body
    if (p.y >= 0.36f && p.y <= 0.5f && p.x >= 0.55f && p.x <= 0.78f) return true;   // tank
    if (InDisc(p, {0.46f, 0.2f}, 0.1f)) return true;                                // helmet
    // The rider's back, leaning forward to the bar.
    const float back = 0.3f + (p.x - 0.36f) * 0.9f;
    return p.x >= 0.36f && p.x <= 0.62f && p.y >= back && p.y <= back + 0.16f;
}

/// A chequered flag on its pole.
bool InFinishFlag(glm::vec2 p) {
    if (p.x >= 0.12f && p.x <= 0.2f && p.y >= 0.08f && p.y <= 0.95f) return true;
    if (p.x < 0.2f || p.x > 0.9f || p.y < 0.1f || p.y > 0.58f) return false;
    const int column = static_cast<int>((p.x - 0.2f) / 0.175f);
    const int row = static_cast<int>((p.y - 0.1f) / 0.16f);
    return (column + row) % 2 == 0;
}

/// Distance from p to the segment a-b.
float ToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

bool InTick(glm::vec2 p) {
    return ToSegment(p, {0.2f, 0.52f}, {0.42f, 0.74f}) <= 0.08f ||
           ToSegment(p, {0.42f, 0.74f}, {0.82f, 0.26f}) <= 0.08f;
}

bool InBox(glm::vec2 p) {
    const bool outer = p.x >= 0.1f && p.x <= 0.9f && p.y >= 0.1f && p.y <= 0.9f;
    const bool inner = p.x > 0.2f && p.x < 0.8f && p.y > 0.2f && p.y < 0.8f;
    return outer && !inner;
}

}  // namespace

void AddModeSprites(engine::ui::SpriteAtlas& atlas) {
    atlas.AddShape(kStarIcon, kIconPixels, [](glm::vec2 p) { return Inside(InStar(p)); });
    atlas.AddShape(kBikeIcon, kIconPixels, [](glm::vec2 p) { return Inside(InBike(p)); });
    atlas.AddShape(kFinishFlagIcon, kIconPixels,
                   [](glm::vec2 p) { return Inside(InFinishFlag(p)); });
    atlas.AddShape(kTickIcon, kIconPixels, [](glm::vec2 p) { return Inside(InTick(p)); });
    atlas.AddShape(kBoxIcon, kIconPixels, [](glm::vec2 p) { return Inside(InBox(p)); });
    atlas.AddShape(kEdgeGlowLeft, {64, 8}, [](glm::vec2 p) { return (1.0f - p.x) * (1.0f - p.x); });
    atlas.AddShape(kEdgeGlowRight, {64, 8}, [](glm::vec2 p) { return p.x * p.x; });
}

}  // namespace game::content
