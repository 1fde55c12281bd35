#include "game/content/progress/ProgressSprites.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ui/SpriteAtlas.h"
#include "game/progress/LocationUnlocks.h"

namespace game::content {
namespace {

constexpr glm::ivec2 kLocationIconPixels{130, 130};
constexpr glm::ivec2 kTickPixels{96, 96};
constexpr float kLockedIconCoverage = 0.3f;  ///< how much of a locked location still shows

bool InBox(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

bool InCircle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) <= radius;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

/// A sun over a dune, and a saguaro cactus with two arms standing in the sand.
bool InDesert(glm::vec2 p) {
    if (InCircle(p, {0.7f, 0.28f}, 0.13f)) return true;
    const float duneTop = 0.8f - 0.14f * std::exp(-std::pow((p.x - 0.62f) / 0.3f, 2.0f));
    if (p.y >= duneTop && p.y <= 0.9f && p.x >= 0.06f && p.x <= 0.94f) {
        // A sliver of shade marks the near dune's crest off from the far one.
        const float nearCrest = 0.86f - 0.1f * std::exp(-std::pow((p.x - 0.3f) / 0.22f, 2.0f));
        return std::fabs(p.y - nearCrest) > 0.012f;
    }
    const auto limb = [&](glm::vec2 a, glm::vec2 b) {
        return DistanceToSegment(p, a, b) <= 0.045f;
    };
    return limb({0.3f, 0.3f}, {0.3f, 0.82f}) ||                                         // trunk
           limb({0.3f, 0.6f}, {0.19f, 0.6f}) || limb({0.19f, 0.6f}, {0.19f, 0.44f}) ||  // left arm
           limb({0.3f, 0.52f}, {0.41f, 0.52f}) || limb({0.41f, 0.52f}, {0.41f, 0.38f});
}

/// A skyline of five blocks on a street, the tall ones with rows of lit windows cut out.
bool InCity(glm::vec2 p) {
    if (InBox(p, {0.06f, 0.84f}, {0.94f, 0.9f})) return true;
    struct Block {
        float left, right, top;
        bool windows;
    };
    constexpr Block blocks[] = {
        {0.1f, 0.28f, 0.46f, true},  {0.3f, 0.46f, 0.16f, true}, {0.48f, 0.6f, 0.54f, false},
        {0.62f, 0.78f, 0.32f, true}, {0.8f, 0.9f, 0.6f, false},
    };
    for (const Block& b : blocks) {
        if (!InBox(p, {b.left, b.top}, {b.right, 0.84f})) continue;
        if (!b.windows) return true;
        const float across = std::fmod((p.x - b.left) / 0.06f, 1.0f);
        const float down = std::fmod((p.y - b.top) / 0.07f, 1.0f);
        const bool window = p.y > b.top + 0.04f && p.y < 0.8f && across > 0.35f && across < 0.75f &&
                            down > 0.4f && down < 0.8f;
        return !window;
    }
    return false;
}

/// A padlock in the icon's lower middle: a round shackle over a body with a keyhole.
bool InPadlock(glm::vec2 p) {
    const glm::vec2 shackle{0.5f, 0.5f};
    const float d = glm::length(p - shackle);
    if (p.y <= shackle.y && d >= 0.085f && d <= 0.14f) return true;
    if (p.y > shackle.y && p.y < 0.56f && std::fabs(std::fabs(p.x - 0.5f) - 0.1125f) <= 0.0275f)
        return true;
    if (!InBox(p, {0.33f, 0.55f}, {0.67f, 0.82f})) return false;
    const bool keyhole =
        InCircle(p, {0.5f, 0.65f}, 0.04f) || InBox(p, {0.485f, 0.65f}, {0.515f, 0.74f});
    return !keyhole;
}

/// Everything within this margin of the padlock is left clear, so it reads on the icon.
bool NearPadlock(glm::vec2 p) {
    return InBox(p, {0.29f, 0.32f}, {0.71f, 0.86f});
}

float Coverage(bool inside) {
    return inside ? 1.0f : 0.0f;
}

float Locked(bool (*icon)(glm::vec2), glm::vec2 p) {
    if (InPadlock(p)) return 1.0f;
    if (NearPadlock(p)) return 0.0f;
    return icon(p) ? kLockedIconCoverage : 0.0f;
}

/// A check mark of two strokes.
bool InTick(glm::vec2 p) {
    constexpr float kHalfWidth = 0.075f;
    return DistanceToSegment(p, {0.2f, 0.54f}, {0.42f, 0.76f}) <= kHalfWidth ||
           DistanceToSegment(p, {0.42f, 0.76f}, {0.82f, 0.26f}) <= kHalfWidth;
}

}  // namespace

void AddProgressSprites(engine::ui::SpriteAtlas& atlas) {
    atlas.AddStandardShapes();
    const LocationUnlock& desert = DesertUnlock();
    const LocationUnlock& city = CityUnlock();
    atlas.AddShapeOnce(desert.openIcon, kLocationIconPixels,
                       [](glm::vec2 p) { return Coverage(InDesert(p)); });
    atlas.AddShapeOnce(desert.lockedIcon, kLocationIconPixels,
                       [](glm::vec2 p) { return Locked(InDesert, p); });
    atlas.AddShapeOnce(city.openIcon, kLocationIconPixels,
                       [](glm::vec2 p) { return Coverage(InCity(p)); });
    atlas.AddShapeOnce(city.lockedIcon, kLocationIconPixels,
                       [](glm::vec2 p) { return Locked(InCity, p); });
    atlas.AddShapeOnce(kChallengeTickIcon, kTickPixels,
                       [](glm::vec2 p) { return Coverage(InTick(p)); });
}

}  // namespace game::content
