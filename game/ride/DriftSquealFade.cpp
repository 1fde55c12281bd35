#include "game/ride/DriftSquealFade.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void DriftSquealFade::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (drifting->activeSelf())
        level = std::min(1.0f, level + dt / kFadeIn);
    else
        level = std::max(0.0f, level - dt / kFadeOut);
    squeal->volume = level;
    if (level > 0.0f && !squeal->isPlaying())
        squeal->Play();
    else if (level == 0.0f && squeal->isPlaying())
        squeal->Stop();
}

}  // namespace game
