#pragma once
// The instruments the rider reads from the saddle, each bike its own: the sports bike's one
// dial on the bar, the roadster's twin clocks (the rev counter's needle on the revs), the
// trail bike's digital display with the
// component that drives it, the cruiser's dial on the tank. Every bike's speedometer is the
// object "Speedometer", lit in tunnels by its "SpeedoLight"; the rider's speedArrow_T is its
// needle (on the trail bike, the display itself, which the rider never turns).

#include <memory>

#include "engine/render/Mesh.h"
#include "game/content/bikes/MotorbikeModel.h"

namespace engine {
class Transform;
}
namespace game {
class PlayerControls;
}

namespace game::content {

/// The instruments' meshes, made once per template.
struct InstrumentArt {
    explicit InstrumentArt(const BikeLook& look);

    std::shared_ptr<engine::render::Mesh> dialFace, needle;
    std::shared_ptr<engine::render::Mesh> screen, segmentAcross, segmentUp;
};

/// Builds the instruments under the handlebar (steer) or, for a tank dial, the bike's model,
/// and hands the needle and the light to the rider.
void BuildInstruments(const BikeLook& look, const InstrumentArt& art, engine::Transform& steer,
                      engine::Transform& model, PlayerControls& rider);

}  // namespace game::content
