#pragma once
// Tyre smoke of a braking drift. It sits on an object that is active exactly while the bike
// drifts; the smoke itself lives elsewhere, so that it can drift away and thin out for a
// while after the drift has ended.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class ParticleSystem;
}

namespace game {

class DriftSvokeActivator : public engine::Component {
  public:
    /// The smoke puffs no longer than this after a drift before it is put away.
    static constexpr float kSmokeAfterDrift = 5.0f;

    engine::GameObject* driftSmokeGO = nullptr;
    engine::render::ParticleSystem* driftSmokeParticle = nullptr;  ///< on driftSmokeGO

    /// The drift begins: the smoke pours out.
    void OnEnable() override;
    /// The drift ends: no new smoke, and what is out is put away after kSmokeAfterDrift.
    void OnDisable() override;
    /// Stops and clears the smoke and switches its object off; run as a scheduled call.
    void StopParticleSystem();
};

}  // namespace game
