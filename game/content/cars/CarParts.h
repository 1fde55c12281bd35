#pragma once
// The meshes and materials of one car template, made once and shared by all its clones.

#include <memory>

#include "game/content/cars/CarLook.h"

namespace engine::render {
class Material;
class Mesh;
}  // namespace engine::render

namespace game {

struct CarParts {
    std::shared_ptr<engine::render::Mesh> body;   ///< all blocks, bumpers and unlit lamps
    std::shared_ptr<engine::render::Mesh> wheel;  ///< a tyre whose axle is its own x axis
    std::shared_ptr<engine::render::Mesh> headlamps;
    std::shared_ptr<engine::render::Mesh> brakeLamps;
    std::shared_ptr<engine::render::Mesh> brakeBeams;     ///< red glow behind the brake lamps
    std::shared_ptr<engine::render::Mesh> turnLampsLeft;  ///< own left (-x), front and rear
    std::shared_ptr<engine::render::Mesh> turnLampsRight;
    std::shared_ptr<engine::render::Mesh> shadow;     ///< flat patch on the road
    std::shared_ptr<engine::render::Material> paint;  ///< vertex colours as they are
    std::shared_ptr<engine::render::Material> headlight;
    std::shared_ptr<engine::render::Material> brakeLight;
    std::shared_ptr<engine::render::Material> brakeBeam;
    std::shared_ptr<engine::render::Material> turnLight;
    std::shared_ptr<engine::render::Material> shadowMaterial;

    static CarParts For(const CarLook& look);
};

}  // namespace game
