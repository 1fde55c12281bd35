#include "game/ride/DriftSvokeActivator.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void DriftSvokeActivator::OnEnable() {
    // A drift again before the last one's smoke was put away keeps on smoking.
    CancelInvoke(&DriftSvokeActivator::StopParticleSystem);
    driftSmokeGO->SetActive(true);
    driftSmokeParticle->Play();
    driftSmokeParticle->emissionEnabled = true;
}

void DriftSvokeActivator::OnDisable() {
    // The cloud already out floats off and fades before it is cleared.
    driftSmokeParticle->emissionEnabled = false;
    Invoke(&DriftSvokeActivator::StopParticleSystem, kSmokeAfterDrift);
}

void DriftSvokeActivator::StopParticleSystem() {
    driftSmokeParticle->Stop();
    driftSmokeParticle->Clear();
    driftSmokeGO->SetActive(false);
}

}  // namespace game
