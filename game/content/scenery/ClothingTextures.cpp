#include "game/content/scenery/ClothingTextures.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Texture.h"

namespace game::content {
namespace {

constexpr int kSize = 64;
constexpr int kSkinColumns = 8;
constexpr int kShirtColumns = 28;

std::uint32_t Rgb(int r, int g, int b) {
    return 0xff000000u | (static_cast<std::uint32_t>(b) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(r);
}

/// A pattern: the colour at (x, y) within its strip.
using Pattern = std::function<std::uint32_t(int x, int y)>;

std::shared_ptr<engine::render::Texture> Outfit(const char* name, const Pattern& shirt,
                                                const Pattern& trousers) {
    std::vector<std::uint32_t> pixels(static_cast<size_t>(kSize * kSize));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            std::uint32_t colour = Rgb(255, 255, 255);
            if (x >= kSkinColumns + kShirtColumns)
                colour = trousers(x - kSkinColumns - kShirtColumns, y);
            else if (x >= kSkinColumns)
                colour = shirt(x - kSkinColumns, y);
            pixels[static_cast<size_t>(y * kSize + x)] = colour;
        }
    }
    auto texture = engine::render::Texture::FromPixels(kSize, kSize, std::move(pixels));
    texture->name = name;
    texture->smooth = false;
    return texture;
}

bool Flower(int x, int y, int cell) {
    const int cx = x % cell - cell / 2;
    const int cy = y % cell - cell / 2;
    return cx * cx + cy * cy <= 5 && !(cx == 0 && cy == 0);
}

}  // namespace

std::pair<float, float> ClothingColumns(ClothingRegion region) {
    const float skin = static_cast<float>(kSkinColumns) / kSize;
    const float shirt = static_cast<float>(kSkinColumns + kShirtColumns) / kSize;
    switch (region) {
        case ClothingRegion::Skin:
            // The middle of the white strip, away from the patterns.
            return {skin * 0.5f, skin * 0.5f};
        case ClothingRegion::Shirt:
            return {skin, shirt};
        case ClothingRegion::Trousers:
            return {shirt, 1.0f};
    }
    return {0.0f, 0.0f};
}

const std::array<std::shared_ptr<engine::render::Texture>, 4>& ClothingTextures() {
    static const std::array<std::shared_ptr<engine::render::Texture>, 4> textures{
        Outfit(
            "ClothesBeachShirt",
            [](int x, int y) {
                if (Flower(x, y, 9))
                    return (x / 9 + y / 9) % 2 ? Rgb(255, 230, 90) : Rgb(255, 255, 255);
                return Rgb(214, 40, 48);
            },
            [](int, int) { return Rgb(222, 200, 150); }),
        Outfit(
            "ClothesStripes",
            [](int, int y) { return (y / 4) % 2 ? Rgb(245, 245, 245) : Rgb(40, 80, 170); },
            [](int x, int) { return x % 7 == 0 ? Rgb(60, 80, 120) : Rgb(48, 66, 105); }),
        Outfit(
            "ClothesCheck",
            [](int x, int y) {
                const bool a = (x / 5) % 2, b = (y / 5) % 2;
                return a && b ? Rgb(20, 70, 40) : (a || b ? Rgb(40, 120, 70) : Rgb(120, 190, 120));
            },
            [](int, int) { return Rgb(190, 165, 110); }),
        Outfit(
            "ClothesNeonVest",
            [](int x, int y) { return (x + y) % 11 < 2 ? Rgb(40, 200, 190) : Rgb(240, 80, 160); },
            [](int, int) { return Rgb(236, 236, 230); }),
    };
    return textures;
}

}  // namespace game::content
