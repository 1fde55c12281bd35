// The horn, with a flash of the headlight's wide beam while it sounds.

#include "engine/audio/AudioSource.h"
#include "engine/render/Projector.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

constexpr float kFlashBeamAspect = 2.5f;

}  // namespace

void PlayerControls::PressToSignal() {
    frontLight->SetEnabled(true);
    frontLight->aspectRatio = kFlashBeamAspect;
    signalBeepSound->SetEnabled(true);
    signalBeepSound->Play();
}

void PlayerControls::ReleaseSignal() {
    // In a tunnel the headlight was on before the flash and stays on.
    if (isBikeInTonnel) {
        frontLight->SetEnabled(true);
        frontLight->aspectRatio = kTunnelBeamAspect;
    } else {
        frontLight->SetEnabled(false);
    }
    signalBeepSound->Stop();
}

}  // namespace game
