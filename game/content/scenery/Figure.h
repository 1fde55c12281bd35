#pragma once
// A person by the road as low-poly parts that move: the legs hang from the hips, the torso
// leans from the hips and carries the head and the arms. Figure space: +z the way it faces,
// y = 0 its soles, about 1.75 tall.
//
// Three kinds of dress: the desert's long robe and headdress; city clothes, drawn white and
// worn through the figure's material's texture (the clothes textures map a strip of skin, a
// shirt and trousers side by side: see ClothingTextures.h); the warrior's hide skirt, shield
// and spear.

#include <array>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class Material;
class MeshRenderer;
}  // namespace engine::render

namespace game::content {

enum class Dress { Robe, City, Warrior };

struct FigureLook {
    Dress dress = Dress::Robe;
    glm::vec4 skin{0.72f, 0.52f, 0.38f, 1.0f};
    glm::vec4 clothes{0.95f, 0.94f, 0.90f, 1.0f};  ///< the robe, or the warrior's skirt
    glm::vec4 trim{0.15f, 0.14f, 0.14f, 1.0f};     ///< the headdress's band, belts
    glm::vec4 hair{0.12f, 0.09f, 0.07f, 1.0f};
};

/// The moving parts of a built figure.
struct FigureRig {
    engine::Transform* torso = nullptr;
    engine::Transform* head = nullptr;
    std::array<engine::Transform*, 2> arms{};  ///< left (+x), right (-x)
    std::array<engine::Transform*, 2> legs{};  ///< left (+x), right (-x)
    std::vector<engine::render::MeshRenderer*> renderers;
};

/// Builds the parts under root, drawn with material (none: the vertex colours). The meshes
/// of a look are made once and shared by every figure wearing it.
FigureRig BuildFigure(engine::GameObject& root, const FigureLook& look,
                      std::shared_ptr<engine::render::Material> material = nullptr);

}  // namespace game::content
