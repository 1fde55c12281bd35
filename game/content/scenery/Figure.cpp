#include "game/content/scenery/Figure.h"

#include <map>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/content/art/Shapes.h"
#include "game/content/scenery/ClothingTextures.h"

namespace game::content {
namespace {

using engine::render::Mesh;
using engine::render::MeshBuilder;

constexpr float kHipHeight = 0.92f;
constexpr float kShoulderHeight = 0.52f;  ///< above the hips
constexpr float kShoulderX = 0.26f;
constexpr float kHipX = 0.11f;
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kWood{0.55f, 0.38f, 0.22f, 1.0f};
constexpr glm::vec4 kHide{0.86f, 0.80f, 0.68f, 1.0f};
constexpr glm::vec4 kHideSpots{0.30f, 0.22f, 0.16f, 1.0f};
constexpr glm::vec4 kBlade{0.78f, 0.80f, 0.82f, 1.0f};

/// Squeezes mesh's texture coordinates into the columns u0..u1 of the clothes texture (the
/// rows are kept).
std::shared_ptr<Mesh> Worn(std::shared_ptr<Mesh> mesh, float u0, float u1) {
    for (glm::vec2& uv : mesh->uvs) uv.x = u0 + uv.x * (u1 - u0);
    mesh->Changed();
    return mesh;
}

struct Part {
    glm::vec4 color;
    ClothingRegion region;  ///< where a city figure's part takes its texture from
};

/// A box for a part: coloured as the look has it, and for city clothes white and mapped to
/// its region of the clothes texture.
std::shared_ptr<Mesh> Block(glm::vec3 size, const Part& part, Dress dress) {
    if (dress != Dress::City) return MeshBuilder::Box(size, part.color);
    const auto [u0, u1] = ClothingColumns(part.region);
    const glm::vec4 color = part.region == ClothingRegion::Skin ? part.color : kWhite;
    return Worn(MeshBuilder::Box(size, color), u0, u1);
}

/// The meshes of one look, in the parts' own spaces.
struct FigureMeshes {
    std::shared_ptr<Mesh> torso, head, leftArm, rightArm, leg;
};

FigureMeshes MakeMeshes(const FigureLook& look) {
    const Dress d = look.dress;
    const Part skin{look.skin, ClothingRegion::Skin};
    const Part hair{look.hair, ClothingRegion::Skin};
    const Part top{d == Dress::Warrior ? look.skin : look.clothes, ClothingRegion::Shirt};
    const Part bottom{look.clothes, ClothingRegion::Trousers};
    const Part trim{look.trim, d == Dress::City ? ClothingRegion::Skin : ClothingRegion::Shirt};
    FigureMeshes meshes;

    MeshParts torso;
    torso.Add(Block({0.36f, 0.22f, 0.22f}, bottom, d), {0.0f, 0.02f, 0.0f});
    torso.Add(Block({0.42f, 0.46f, 0.24f}, top, d), {0.0f, 0.32f, 0.0f});
    switch (d) {
        case Dress::Robe:
            // The long robe hangs from the shoulders almost to the ground.
            torso.Add(Frustum(0.3f, 0.22f, 1.05f, 8, look.clothes), {0.0f, -0.25f, 0.0f});
            break;
        case Dress::City:
            torso.Add(Block({0.44f, 0.06f, 0.26f}, trim, d), {0.0f, 0.1f, 0.0f});  // belt
            break;
        case Dress::Warrior:
            // A skirt of spotted hide and a band across the chest.
            torso.Add(Frustum(0.3f, 0.22f, 0.4f, 8, kHide), {0.0f, -0.12f, 0.0f});
            torso.Add(MeshBuilder::Box({0.1f, 0.12f, 0.02f}, kHideSpots), {0.1f, -0.15f, 0.25f});
            torso.Add(MeshBuilder::Box({0.44f, 0.08f, 0.26f}, kHide), {0.0f, 0.42f, 0.0f},
                      glm::vec3(0.0f, 0.0f, 25.0f));
            break;
    }
    meshes.torso = torso.Merge("Torso");

    MeshParts head;
    head.Add(Block({0.1f, 0.09f, 0.1f}, skin, d), {0.0f, 0.04f, 0.0f});
    head.Add(Block({0.22f, 0.25f, 0.24f}, skin, d), {0.0f, 0.2f, 0.0f});
    switch (d) {
        case Dress::Robe:
            // The headdress falls to the shoulders; a dark band holds it.
            head.Add(MeshBuilder::Box({0.27f, 0.1f, 0.29f}, look.clothes), {0.0f, 0.34f, -0.01f});
            head.Add(MeshBuilder::Box({0.29f, 0.34f, 0.1f}, look.clothes), {0.0f, 0.15f, -0.12f});
            for (float side : {-1.0f, 1.0f})
                head.Add(MeshBuilder::Box({0.04f, 0.3f, 0.26f}, look.clothes),
                         {side * 0.135f, 0.19f, -0.02f});
            head.Add(MeshBuilder::Box({0.28f, 0.05f, 0.3f}, look.trim), {0.0f, 0.36f, -0.01f});
            break;
        case Dress::City:
            head.Add(Block({0.24f, 0.08f, 0.26f}, hair, d), {0.0f, 0.34f, -0.01f});
            head.Add(Block({0.24f, 0.16f, 0.06f}, hair, d), {0.0f, 0.26f, -0.11f});
            // Sunglasses.
            head.Add(Block({0.2f, 0.05f, 0.02f}, {look.trim, ClothingRegion::Skin}, d),
                     {0.0f, 0.23f, 0.125f});
            break;
        case Dress::Warrior:
            // A headband with a plume.
            head.Add(MeshBuilder::Box({0.25f, 0.06f, 0.27f}, kHide), {0.0f, 0.3f, 0.0f});
            head.Add(MeshBuilder::Box({0.04f, 0.28f, 0.06f}, kHideSpots), {0.0f, 0.45f, -0.06f},
                     glm::vec3(-15.0f, 0.0f, 0.0f));
            break;
    }
    meshes.head = head.Merge("Head");

    auto arm = [&](float side) {
        MeshParts parts;
        const Part sleeve = d == Dress::Robe ? Part{look.clothes, ClothingRegion::Shirt}
                                             : (d == Dress::City ? top : skin);
        parts.Add(Block({0.12f, 0.36f, 0.13f}, sleeve, d), {0.0f, -0.17f, 0.0f});
        parts.Add(Block({0.1f, 0.28f, 0.11f}, d == Dress::Robe ? sleeve : skin, d),
                  {0.0f, -0.48f, 0.0f});
        parts.Add(Block({0.09f, 0.1f, 0.1f}, skin, d), {0.0f, -0.66f, 0.0f});
        if (d == Dress::Warrior && side < 0.0f) {
            // The spear in the right hand, point up.
            parts.Add(MeshBuilder::Box({0.04f, 2.1f, 0.04f}, kWood), {0.0f, -0.4f, 0.06f});
            parts.Add(Frustum(0.05f, 0.0f, 0.3f, 4, kBlade), {0.0f, 0.8f, 0.06f});
        }
        if (d == Dress::Warrior && side > 0.0f) {
            // The tall oval shield on the left forearm.
            parts.Add(MeshBuilder::Box({0.04f, 0.95f, 0.5f}, kHide), {0.07f, -0.42f, 0.1f});
            parts.Add(MeshBuilder::Box({0.05f, 0.7f, 0.08f}, kHideSpots), {0.08f, -0.42f, 0.1f});
        }
        return parts.Merge(side > 0.0f ? "LeftArm" : "RightArm");
    };
    meshes.leftArm = arm(1.0f);
    meshes.rightArm = arm(-1.0f);

    MeshParts leg;
    const Part trousers = d == Dress::Warrior ? skin : bottom;
    leg.Add(Block({0.15f, 0.8f, 0.17f}, trousers, d), {0.0f, -0.42f, 0.0f});
    const Part shoe = d == Dress::Warrior ? skin : Part{look.trim, ClothingRegion::Skin};
    leg.Add(Block({0.15f, 0.08f, 0.26f}, shoe, d), {0.0f, -0.88f, 0.04f});
    meshes.leg = leg.Merge("Leg");
    return meshes;
}

const FigureMeshes& MeshesOf(const FigureLook& look) {
    using Key = std::tuple<int, float, float, float, float, float, float, float, float, float>;
    static std::map<Key, FigureMeshes> made;
    const Key key{static_cast<int>(look.dress),
                  look.skin.r,
                  look.skin.g,
                  look.clothes.r,
                  look.clothes.g,
                  look.clothes.b,
                  look.trim.r,
                  look.trim.g,
                  look.hair.r,
                  look.hair.g};
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, MakeMeshes(look)).first;
    return found->second;
}

engine::Transform& AddPart(FigureRig& rig, const char* name, engine::Transform& parent,
                           const std::shared_ptr<Mesh>& mesh, glm::vec3 at,
                           const std::shared_ptr<engine::render::Material>& material) {
    engine::GameObject* part = AddModel(name, parent, mesh, at);
    auto* renderer = part->GetComponent<engine::render::MeshRenderer>();
    if (material) renderer->SetSharedMaterial(material);
    rig.renderers.push_back(renderer);
    return part->transform();
}

}  // namespace

FigureRig BuildFigure(engine::GameObject& root, const FigureLook& look,
                      std::shared_ptr<engine::render::Material> material) {
    const FigureMeshes& meshes = MeshesOf(look);
    FigureRig rig;
    engine::Transform& r = root.transform();
    rig.torso = &AddPart(rig, "Torso", r, meshes.torso, {0.0f, kHipHeight, 0.0f}, material);
    rig.head = &AddPart(rig, "Head", *rig.torso, meshes.head, {0.0f, kShoulderHeight + 0.03f, 0.0f},
                        material);
    rig.arms[0] = &AddPart(rig, "LeftArm", *rig.torso, meshes.leftArm,
                           {kShoulderX, kShoulderHeight, 0.0f}, material);
    rig.arms[1] = &AddPart(rig, "RightArm", *rig.torso, meshes.rightArm,
                           {-kShoulderX, kShoulderHeight, 0.0f}, material);
    rig.legs[0] = &AddPart(rig, "LeftLeg", r, meshes.leg, {kHipX, kHipHeight, 0.0f}, material);
    rig.legs[1] = &AddPart(rig, "RightLeg", r, meshes.leg, {-kHipX, kHipHeight, 0.0f}, material);
    return rig;
}

}  // namespace game::content
