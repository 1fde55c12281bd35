#pragma once
// The city pedestrians' four sets of clothes, each one texture made by code. A texture holds
// three strips side by side: plain white for the skin, hair and shoes (their colour is the
// vertex colour), the shirt's pattern and the trousers' pattern. A figure's parts take their
// texture coordinates from their strip (Figure.cpp).

#include <array>
#include <memory>
#include <utility>

namespace engine::render {
class Texture;
}

namespace game::content {

enum class ClothingRegion { Skin, Shirt, Trousers };

/// The columns (u, 0..1) of a region in every clothes texture.
std::pair<float, float> ClothingColumns(ClothingRegion region);

/// A flowered beach shirt with shorts, blue stripes with jeans, a green check with chinos, a
/// pink vest with white trousers.
const std::array<std::shared_ptr<engine::render::Texture>, 4>& ClothingTextures();

}  // namespace game::content
