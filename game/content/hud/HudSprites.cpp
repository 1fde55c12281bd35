#include "game/content/hud/HudSprites.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ui/SpriteAtlas.h"

namespace game::content {
namespace {

constexpr glm::ivec2 kIconPixels{128, 128};

float Inside(bool inside) {
    return inside ? 1.0f : 0.0f;
}

bool InBox(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

/// Two chevrons pointing up (or down): p is across and down the icon, 0..1.
bool InChevrons(glm::vec2 p, bool up) {
    const float y = up ? p.y : 1.0f - p.y;
    if (p.x < 0.16f || p.x > 0.84f) return false;
    const float arm = 0.85f * std::fabs(p.x - 0.5f);
    for (float apex : {0.16f, 0.46f}) {
        if (std::fabs(y - (apex + arm)) < 0.085f) return true;
    }
    return false;
}

bool InRing(glm::vec2 p, glm::vec2 centre, float inner, float outer) {
    const float d = glm::length(p - centre);
    return d >= inner && d <= outer;
}

bool InHorn(glm::vec2 p) {
    if (InBox(p, {0.14f, 0.38f}, {0.3f, 0.62f})) return true;
    if (p.x >= 0.3f && p.x <= 0.52f && std::fabs(p.y - 0.5f) <= 0.12f + (p.x - 0.3f) / 0.22f * 0.2f)
        return true;
    // Two sound waves to the right.
    const glm::vec2 c{0.5f, 0.5f};
    const glm::vec2 d = p - c;
    if (d.x <= 0.06f || std::fabs(d.y) > d.x) return false;
    return InRing(p, c, 0.18f, 0.24f) || InRing(p, c, 0.32f, 0.38f);
}

bool InWheelie(glm::vec2 p) {
    // The rear wheel on the ground and an arrow lifting the front.
    if (InRing(p, {0.34f, 0.66f}, 0.13f, 0.21f)) return true;
    if (InBox(p, {0.63f, 0.34f}, {0.73f, 0.84f})) return true;
    return p.y >= 0.1f && p.y <= 0.36f && std::fabs(p.x - 0.68f) <= (p.y - 0.1f) / 0.26f * 0.2f;
}

/// A ring fading from solid to clear around three quarters of its turn, with a gap.
float InLoaderWheel(glm::vec2 p) {
    if (!InRing(p, {0.5f, 0.5f}, 0.3f, 0.44f)) return 0.0f;
    const float turn = (std::atan2(p.y - 0.5f, p.x - 0.5f) + 3.14159265f) / 6.2831853f;
    return turn < 0.75f ? 1.0f - turn / 0.75f * 0.8f : 0.0f;
}

bool InWarning(glm::vec2 p) {
    const float halfWidth = (p.y - 0.08f) / 0.84f * 0.5f;
    const bool inTriangle = p.y >= 0.08f && p.y <= 0.92f && std::fabs(p.x - 0.5f) <= halfWidth;
    const bool inMark =
        InBox(p, {0.455f, 0.36f}, {0.545f, 0.68f}) || InBox(p, {0.455f, 0.74f}, {0.545f, 0.83f});
    return inTriangle && !inMark;
}

}  // namespace

void AddHudSprites(engine::ui::SpriteAtlas& atlas) {
    atlas.AddStandardShapes();
    atlas.AddShapeOnce(kPauseIcon, kIconPixels, [](glm::vec2 p) {
        return Inside(InBox(p, {0.26f, 0.2f}, {0.42f, 0.8f}) ||
                      InBox(p, {0.58f, 0.2f}, {0.74f, 0.8f}));
    });
    atlas.AddShapeOnce(kThrottleIcon, kIconPixels,
                       [](glm::vec2 p) { return Inside(InChevrons(p, true)); });
    atlas.AddShapeOnce(kBrakeIcon, kIconPixels,
                       [](glm::vec2 p) { return Inside(InChevrons(p, false)); });
    atlas.AddShapeOnce(kHornIcon, kIconPixels, [](glm::vec2 p) { return Inside(InHorn(p)); });
    atlas.AddShapeOnce(kWheelieIcon, kIconPixels, [](glm::vec2 p) { return Inside(InWheelie(p)); });
    atlas.AddShapeOnce(kWarningIcon, kIconPixels, [](glm::vec2 p) { return Inside(InWarning(p)); });
    atlas.AddShapeOnce(kLoaderIcon, kIconPixels, InLoaderWheel);
}

}  // namespace game::content
