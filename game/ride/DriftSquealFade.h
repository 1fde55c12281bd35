#pragma once
// The tyres' squeal of a braking drift, faded in and out rather than switched: it follows the
// rider's drift sound object (brakesDriftSound), which the rider switches on while the bike
// drifts, and rises to full over kFadeIn seconds and dies away over kFadeOut. Real time, so a
// pause's frozen clock does not hold a squeal in the air.

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class DriftSquealFade : public engine::Component {
  public:
    static constexpr float kFadeIn = 0.12f;   ///< seconds from silence to full
    static constexpr float kFadeOut = 0.35f;  ///< seconds from full to silence

    const engine::GameObject* drifting = nullptr;  ///< on while the bike drifts
    engine::AudioSource* squeal = nullptr;         ///< looping, on this object
    float level = 0.0f;                            ///< 0..1, the squeal's volume now

    void Update() override;
};

}  // namespace game
