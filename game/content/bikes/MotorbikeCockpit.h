#pragma once
// What the rider sees of the bike and works with the hands: the handlebar that turns with the
// steering (the rider's steerWheelT), carrying the front end, the headlight glass, the
// instruments (MotorbikeInstruments.h), the two mirrors and the gloved hands with their
// throttle and clutch animations; and the camera behind the mirrors that fills them with the
// road behind.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/content/bikes/MotorbikeInstruments.h"
#include "game/content/bikes/MotorbikeModel.h"

namespace engine {
class Transform;
}

namespace game {
class PlayerControls;
}

namespace game::content {

/// The cockpit's meshes and materials, made once per template and shared by its clones.
struct CockpitArt {
    explicit CockpitArt(const BikeLook& look);

    BikeLook look;
    std::shared_ptr<engine::render::Mesh> frontEnd, headlight, glove, forearms, mirrorGlass;
    InstrumentArt instruments;
    std::shared_ptr<engine::render::Material> headlightGlass;  ///< its own, for the lamp's glow
    std::shared_ptr<engine::render::Material> defaultMirrors;  ///< plain glass, for low quality
};

/// Builds the cockpit under the bike's model and hands its parts to the rider.
void BuildCockpit(const CockpitArt& art, engine::Transform& model, PlayerControls& rider);

}  // namespace game::content
