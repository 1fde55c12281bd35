#include "game/content/hud/ScreenSprites.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/ui/SpriteAtlas.h"

namespace game::content {
namespace {

constexpr glm::ivec2 kIconPixels{128, 128};
/// Plates are drawn at half their size and stretched: a clean edge at a quarter of the pixels.
constexpr float kPlateScale = 0.5f;

/// A house: a roof over a body with a door gap; p is across and down the icon, 0..1.
float InHouse(glm::vec2 p) {
    const bool roof = p.y >= 0.14f && p.y <= 0.5f && std::fabs(p.x - 0.5f) <= (p.y - 0.14f) * 1.1f;
    const bool body = p.x >= 0.24f && p.x <= 0.76f && p.y >= 0.46f && p.y <= 0.86f;
    const bool door = p.x >= 0.43f && p.x <= 0.57f && p.y >= 0.62f;
    return (roof || body) && !door ? 1.0f : 0.0f;
}

/// A play mark: a triangle pointing right.
float InPlay(glm::vec2 p) {
    if (p.x < 0.3f || p.x > 0.78f) return 0.0f;
    return std::fabs(p.y - 0.5f) <= 0.3f * (0.78f - p.x) / 0.48f ? 1.0f : 0.0f;
}

}  // namespace

std::string PlateSprite(engine::ui::SpriteAtlas& atlas, glm::vec2 size, float radius) {
    const std::string name = "plate_" + std::to_string(std::lround(size.x)) + "x" +
                             std::to_string(std::lround(size.y)) + "r" +
                             std::to_string(std::lround(radius));
    // The name says all of the shape: one added before (this scene or an earlier one) is kept
    // with its pixels.
    if (atlas.Has(name)) return name;
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(size * kPlateScale)), 1);
    atlas.AddShapeOnce(name, pixels, [size, radius](glm::vec2 p) {
        // In the widget's own pixels: inside the rect shrunk by the radius, grown round again.
        const glm::vec2 q = glm::max(glm::abs((p - 0.5f) * size) - (size * 0.5f - radius), 0.0f);
        return glm::length(q) <= radius ? 1.0f : 0.0f;
    });
    return name;
}

void AddScreenSprites(engine::ui::SpriteAtlas& atlas) {
    atlas.AddStandardShapes();
    atlas.AddShapeOnce(kHomeIcon, kIconPixels, InHouse);
    atlas.AddShapeOnce(kVideoIcon, kIconPixels, InPlay);
}

}  // namespace game::content
