#include "game/content/menu/MenuSprites.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/geometric.hpp>

#include "engine/ui/SpriteAtlas.h"
#include "game/ride/BrokenScreens.h"

namespace game::content {
namespace {

constexpr glm::ivec2 kIconPixels{128, 128};
constexpr float kPi = 3.14159265f;

float Cover(bool inside) {
    return inside ? 1.0f : 0.0f;
}

bool InBox(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

bool InCircle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) <= radius;
}

bool InRing(glm::vec2 p, glm::vec2 centre, float inner, float outer) {
    const float d = glm::length(p - centre);
    return d >= inner && d <= outer;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

bool OnStroke(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    return DistanceToSegment(p, a, b) <= halfWidth;
}

/// A triangle given by its corners, either winding.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const auto side = [](glm::vec2 p0, glm::vec2 p1, glm::vec2 q) {
        return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
    };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

/// An arrow along x at height y, from x0 to its head at x1 (either way).
bool InArrowAcross(glm::vec2 p, float y, float x0, float x1) {
    const float dir = x1 > x0 ? 1.0f : -1.0f;
    const float neck = x1 - dir * 0.18f;
    if (OnStroke(p, {x0, y}, {neck, y}, 0.06f)) return true;
    return InTriangle(p, {x1, y}, {neck, y - 0.15f}, {neck, y + 0.15f});
}

/// An arrow along y at x, from y0 to its head at y1 (either way).
bool InArrowUpDown(glm::vec2 p, float x, float y0, float y1) {
    return InArrowAcross({p.y, p.x}, x, y0, y1);
}

/// A rounded rect's outline around the whole cell, for the selection frames.
float InFrame(glm::vec2 p) {
    constexpr float kRadius = 0.14f;
    constexpr float kStroke = 0.05f;
    const glm::vec2 q = glm::abs(p - glm::vec2(0.5f)) - glm::vec2(0.5f - kRadius);
    const float outside =
        glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - kRadius;
    return Cover(outside <= 0.0f && outside >= -kStroke);
}

struct RoundedCell {
    const char* name;
    glm::ivec2 pixels;
    float radius;  ///< of the cell's height
};
/// From the longest to the squarest; a widget takes the first no longer than itself.
constexpr RoundedCell kRoundedCells[] = {{"menu_button", {384, 96}, 0.3f},
                                         {"menu_card", {360, 200}, 0.1f},
                                         {"menu_tile", {168, 140}, 0.14f}};

/// A rect with round corners of radius (of the height), drawn for a cell of this aspect so
/// the corners come out round.
float InRoundedCell(glm::vec2 p, float aspect, float radius) {
    const glm::vec2 q{p.x * aspect, p.y};
    const glm::vec2 half{aspect * 0.5f, 0.5f};
    const glm::vec2 d = glm::max(glm::abs(q - half) - (half - radius), 0.0f);
    return Cover(glm::length(d) <= radius);
}

bool InPlay(glm::vec2 p) {
    return InTriangle(p, {0.3f, 0.2f}, {0.3f, 0.8f}, {0.82f, 0.5f});
}

bool InGear(glm::vec2 p) {
    const glm::vec2 d = p - glm::vec2(0.5f);
    const float r = glm::length(d);
    if (r < 0.13f) return false;
    if (r <= 0.3f) return true;
    // Eight teeth.
    const float angle = std::atan2(d.y, d.x) + kPi;
    const float tooth = std::fmod(angle / (2.0f * kPi) * 8.0f, 1.0f);
    return r <= 0.42f && tooth > 0.3f && tooth < 0.7f;
}

bool InInfo(glm::vec2 p) {
    if (!InRing(p, {0.5f, 0.5f}, 0.34f, 0.42f) && !InCircle(p, {0.5f, 0.3f}, 0.065f))
        return InBox(p, {0.44f, 0.42f}, {0.56f, 0.74f});
    return true;
}

bool InWrench(glm::vec2 p) {
    const glm::vec2 head{0.34f, 0.34f};
    if (InCircle(p, head, 0.2f) && !InBox(p, {0.26f, 0.08f}, {0.42f, 0.34f})) return true;
    return OnStroke(p, head, {0.8f, 0.8f}, 0.08f);
}

bool InStar(glm::vec2 p) {
    const glm::vec2 d = p - glm::vec2(0.5f, 0.53f);
    const float angle = std::atan2(d.x, -d.y);
    const float sector = std::fmod(angle + 2.0f * kPi, 2.0f * kPi / 5.0f) / (2.0f * kPi / 5.0f);
    const float reach = 0.2f + 0.24f * std::fabs(2.0f * sector - 1.0f);
    return glm::length(d) <= reach;
}

bool InPower(glm::vec2 p) {
    const glm::vec2 d = p - glm::vec2(0.5f, 0.54f);
    const bool gap = d.y < 0.0f && std::fabs(d.x) < 0.12f;
    if (InRing(p, {0.5f, 0.54f}, 0.26f, 0.34f) && !gap) return true;
    return InBox(p, {0.45f, 0.12f}, {0.55f, 0.5f});
}

bool InTrophy(glm::vec2 p) {
    if (InBox(p, {0.3f, 0.82f}, {0.7f, 0.9f}) || InBox(p, {0.45f, 0.6f}, {0.55f, 0.84f}))
        return true;
    const bool cup = p.y >= 0.14f && p.y <= 0.62f &&
                     std::fabs(p.x - 0.5f) <= 0.24f - 0.12f * std::pow((p.y - 0.14f) / 0.48f, 2.0f);
    const bool handles =
        InRing(p, {0.27f, 0.3f}, 0.07f, 0.12f) || InRing(p, {0.73f, 0.3f}, 0.07f, 0.12f);
    return cup || (handles && p.y <= 0.42f);
}

bool InShield(glm::vec2 p) {
    const float half = p.y < 0.45f ? 0.32f : 0.32f * (1.0f - (p.y - 0.45f) / 0.45f);
    const bool body = p.y >= 0.12f && p.y <= 0.9f && std::fabs(p.x - 0.5f) <= half;
    const bool tick = OnStroke(p, {0.34f, 0.48f}, {0.46f, 0.6f}, 0.05f) ||
                      OnStroke(p, {0.46f, 0.6f}, {0.68f, 0.36f}, 0.05f);
    return body && !tick;
}

bool InOneWay(glm::vec2 p) {
    return InArrowUpDown(p, 0.32f, 0.85f, 0.15f) || InArrowUpDown(p, 0.68f, 0.85f, 0.15f);
}

bool InTwoWay(glm::vec2 p) {
    return InArrowUpDown(p, 0.32f, 0.85f, 0.15f) || InArrowUpDown(p, 0.68f, 0.15f, 0.85f);
}

bool InPoliceLight(glm::vec2 p) {
    if (InBox(p, {0.24f, 0.7f}, {0.76f, 0.82f})) return true;
    const bool dome = p.y >= 0.42f && p.y <= 0.7f && InCircle(p, {0.5f, 0.7f}, 0.22f);
    if (dome) return true;
    // Rays fanning out above the dome.
    for (float a : {-0.9f, -0.45f, 0.0f, 0.45f, 0.9f}) {
        const glm::vec2 dir{std::sin(a), -std::cos(a)};
        const glm::vec2 from = glm::vec2(0.5f, 0.62f) + dir * 0.3f;
        if (OnStroke(p, from, from + dir * 0.12f, 0.035f)) return true;
    }
    return false;
}

bool InStopwatch(glm::vec2 p) {
    const glm::vec2 centre{0.5f, 0.56f};
    if (InRing(p, centre, 0.27f, 0.35f)) return true;
    if (InBox(p, {0.43f, 0.1f}, {0.57f, 0.18f}) || InBox(p, {0.47f, 0.16f}, {0.53f, 0.23f}))
        return true;
    return OnStroke(p, centre, {0.5f, 0.36f}, 0.035f) ||
           OnStroke(p, centre, {0.64f, 0.48f}, 0.035f) || InCircle(p, centre, 0.05f);
}

/// A road running away to the horizon, its dashed middle line shrinking with the distance.
float InHighway(glm::vec2 p) {
    if (p.y < 0.22f || p.y > 0.92f) return 0.0f;
    const float depth = (p.y - 0.22f) / 0.7f;  // 0 at the horizon, 1 at the front
    const float half = 0.06f + 0.38f * depth;
    const float across = std::fabs(p.x - 0.5f);
    if (across > half) return 0.0f;
    const bool edge = across > half - 0.035f * (0.3f + depth);
    const bool dash =
        across < 0.012f + 0.02f * depth && std::fmod(depth * depth * 6.0f, 1.0f) < 0.5f;
    return edge || dash ? 0.0f : 1.0f;
}

}  // namespace

const char* RoundedShapeFor(glm::vec2 size) {
    const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
    for (const RoundedCell& cell : kRoundedCells) {
        if (aspect >= static_cast<float>(cell.pixels.x) / static_cast<float>(cell.pixels.y) * 0.7f)
            return cell.name;
    }
    return kRoundedCells[std::size(kRoundedCells) - 1].name;
}

void AddMenuSprites(engine::ui::SpriteAtlas& atlas) {
    atlas.AddStandardShapes();
    for (const RoundedCell& cell : kRoundedCells) {
        const float aspect = static_cast<float>(cell.pixels.x) / static_cast<float>(cell.pixels.y);
        atlas.AddShapeOnce(cell.name, cell.pixels, [aspect, radius = cell.radius](glm::vec2 p) {
            return InRoundedCell(p, aspect, radius);
        });
    }
    AddBrokenScreenShapes(atlas);
    atlas.AddShapeOnce(kMenuFrame, kIconPixels, InFrame);
    atlas.AddShapeOnce(kMenuHighwayIcon, {130, 130}, InHighway);
    const auto add = [&atlas](const char* name, bool (*shape)(glm::vec2)) {
        atlas.AddShapeOnce(name, kIconPixels, [shape](glm::vec2 p) { return Cover(shape(p)); });
    };
    add(kMenuPlayIcon, InPlay);
    add(kMenuGearIcon, InGear);
    add(kMenuInfoIcon, InInfo);
    add(kMenuGarageIcon, InWrench);
    add(kMenuStarIcon, InStar);
    add(kMenuQuitIcon, InPower);
    add(kMenuTrophyIcon, InTrophy);
    add(kMenuPrivacyIcon, InShield);
    add(kMenuOneWayIcon, InOneWay);
    add(kMenuTwoWayIcon, InTwoWay);
    add(kMenuPursuitIcon, InPoliceLight);
    add(kMenuTimeTrialIcon, InStopwatch);
}

}  // namespace game::content
