#include "game/content/services/ServiceSprites.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ui/SpriteAtlas.h"

namespace game::content {
namespace {

constexpr glm::ivec2 kIconPixels{128, 128};
constexpr glm::ivec2 kRoadPixels{256, 128};

// p is across and down the picture, 0..1, in every shape below.

float Inside(bool inside) {
    return inside ? 1.0f : 0.0f;
}

bool InBox(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

bool InDisc(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) <= radius;
}

bool InRing(glm::vec2 p, glm::vec2 centre, float inner, float outer) {
    const float d = glm::length(p - centre);
    return d >= inner && d <= outer;
}

/// The segment from a to b, width thick.
bool InStroke(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) <= width * 0.5f;
}

float InClose(glm::vec2 p) {
    return Inside(InStroke(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.14f) ||
                  InStroke(p, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.14f));
}

/// Facing right: two wheels, the frame between them, the rider bent over the tank.
float InBike(glm::vec2 p) {
    const bool wheels =
        InRing(p, {0.22f, 0.72f}, 0.09f, 0.16f) || InRing(p, {0.8f, 0.72f}, 0.09f, 0.16f);
    const bool frame = InStroke(p, {0.22f, 0.72f}, {0.46f, 0.56f}, 0.1f) ||
                       InStroke(p, {0.46f, 0.56f}, {0.8f, 0.72f}, 0.08f) ||
                       InStroke(p, {0.3f, 0.5f}, {0.72f, 0.48f}, 0.18f) ||
                       InStroke(p, {0.72f, 0.44f}, {0.8f, 0.72f}, 0.07f) ||
                       InStroke(p, {0.66f, 0.4f}, {0.8f, 0.36f}, 0.06f);
    const bool rider = InStroke(p, {0.42f, 0.46f}, {0.58f, 0.26f}, 0.12f) ||
                       InDisc(p, {0.64f, 0.2f}, 0.08f) ||
                       InStroke(p, {0.56f, 0.3f}, {0.72f, 0.4f}, 0.06f);
    return Inside(wheels || frame || rider);
}

/// Narrow at the horizon (top), the full width at the bottom.
float InRoad(glm::vec2 p) {
    return Inside(std::fabs(p.x - 0.5f) <= 0.03f + 0.47f * p.y);
}

/// The road's edge lines and its dashed centre line, in the same perspective as InRoad.
float InRoadLines(glm::vec2 p) {
    const float half = 0.03f + 0.47f * p.y;
    const float offset = std::fabs(p.x - 0.5f);
    const float line = 0.004f + 0.02f * p.y;
    const bool edge = std::fabs(offset - half * 0.92f) <= line;
    // Dashes that lengthen towards the viewer.
    const bool dash = offset <= line && std::fmod(std::sqrt(p.y) * 6.0f, 1.0f) < 0.55f;
    return Inside(edge || dash);
}

/// A chequered flag on its pole.
float InFlag(glm::vec2 p) {
    if (InBox(p, {0.18f, 0.12f}, {0.25f, 0.92f})) return 1.0f;
    if (!InBox(p, {0.25f, 0.14f}, {0.86f, 0.56f})) return 0.0f;
    const int across = static_cast<int>((p.x - 0.25f) / 0.61f * 4.0f);
    const int down = static_cast<int>((p.y - 0.14f) / 0.42f * 3.0f);
    return (across + down) % 2 == 0 ? 1.0f : 0.25f;
}

float InTrophy(glm::vec2 p) {
    const bool cup =
        p.y >= 0.14f && p.y <= 0.5f && std::fabs(p.x - 0.5f) <= 0.26f - (p.y - 0.14f) * 0.35f;
    const bool handles =
        InRing(p, {0.26f, 0.28f}, 0.07f, 0.12f) || InRing(p, {0.74f, 0.28f}, 0.07f, 0.12f);
    const bool stem = InBox(p, {0.45f, 0.5f}, {0.55f, 0.7f});
    const bool base = InBox(p, {0.3f, 0.7f}, {0.7f, 0.82f});
    return Inside(cup || (handles && p.y < 0.4f) || stem || base);
}

/// An arrow up on the left, an arrow down on the right.
float InTwoWay(glm::vec2 p) {
    const auto arrow = [&](float x, bool up) {
        const float y = up ? p.y : 1.0f - p.y;
        const bool head = y >= 0.14f && y <= 0.42f && std::fabs(p.x - x) <= (y - 0.14f) * 0.6f;
        const bool shaft = std::fabs(p.x - x) <= 0.06f && y >= 0.4f && y <= 0.88f;
        return head || shaft;
    };
    return Inside(arrow(0.3f, true) || arrow(0.7f, false));
}

/// A police light: a dome on a base, with rays.
float InPolice(glm::vec2 p) {
    const bool dome = p.y <= 0.66f && InDisc(p, {0.5f, 0.66f}, 0.24f) && p.y >= 0.4f;
    const bool base = InBox(p, {0.2f, 0.66f}, {0.8f, 0.8f});
    const bool rays = InStroke(p, {0.5f, 0.1f}, {0.5f, 0.26f}, 0.06f) ||
                      InStroke(p, {0.16f, 0.24f}, {0.27f, 0.35f}, 0.06f) ||
                      InStroke(p, {0.84f, 0.24f}, {0.73f, 0.35f}, 0.06f);
    return Inside(dome || base || rays);
}

float InStopwatch(glm::vec2 p) {
    const glm::vec2 c{0.5f, 0.56f};
    const bool ring = InRing(p, c, 0.26f, 0.34f);
    const bool crown = InBox(p, {0.44f, 0.1f}, {0.56f, 0.2f});
    const bool hand = InStroke(p, c, {0.62f, 0.4f}, 0.06f) || InDisc(p, c, 0.05f);
    return Inside(ring || crown || hand);
}

float InCactus(glm::vec2 p) {
    const bool trunk = InStroke(p, {0.5f, 0.18f}, {0.5f, 0.9f}, 0.16f);
    const bool left = InStroke(p, {0.28f, 0.34f}, {0.28f, 0.56f}, 0.12f) ||
                      InStroke(p, {0.28f, 0.56f}, {0.5f, 0.56f}, 0.12f);
    const bool right = InStroke(p, {0.72f, 0.28f}, {0.72f, 0.48f}, 0.12f) ||
                       InStroke(p, {0.72f, 0.48f}, {0.5f, 0.48f}, 0.12f);
    return Inside(trunk || left || right);
}

/// Towers of several heights with a few windows left dark.
float InSkyline(glm::vec2 p) {
    constexpr float kTops[] = {0.5f, 0.28f, 0.42f, 0.14f, 0.36f, 0.56f};
    const int tower = static_cast<int>(p.x * 6.0f);
    if (tower < 0 || tower > 5 || p.y < kTops[tower] || p.y > 0.92f) return 0.0f;
    const float inX = std::fmod(p.x * 6.0f, 1.0f);
    if (inX < 0.08f || inX > 0.92f) return 0.0f;
    const bool window = inX > 0.3f && inX < 0.7f && std::fmod(p.y * 14.0f, 1.0f) < 0.45f;
    return window ? 0.35f : 1.0f;
}

}  // namespace

void AddServiceSprites(engine::ui::SpriteAtlas& atlas) {
    // Added once per run: the atlas keeps every shape's pixels from then on.
    if (!atlas.Has("circle")) atlas.AddStandardShapes();
    if (atlas.Has(kCloseIcon)) return;
    atlas.AddShape(kCloseIcon, kIconPixels, InClose);
    atlas.AddShape(kBikeIcon, kIconPixels, InBike);
    atlas.AddShape(kRoadShape, kRoadPixels, InRoad);
    atlas.AddShape(kRoadLinesShape, kRoadPixels, InRoadLines);
    atlas.AddShape(kFlagIcon, kIconPixels, InFlag);
    atlas.AddShape(kTrophyIcon, kIconPixels, InTrophy);
    atlas.AddShape(kTwoWayIcon, kIconPixels, InTwoWay);
    atlas.AddShape(kPoliceIcon, kIconPixels, InPolice);
    atlas.AddShape(kStopwatchIcon, kIconPixels, InStopwatch);
    atlas.AddShape(kCactusIcon, kIconPixels, InCactus);
    atlas.AddShape(kSkylineIcon, kIconPixels, InSkyline);
}

}  // namespace game::content
