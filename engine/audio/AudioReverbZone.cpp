#include "engine/audio/AudioReverbZone.h"

#include "engine/audio/AudioEngine.h"

namespace engine {

float AudioReverbZone::MixAt(float distance) const {
    if (distance <= minDistance)
        return 1.0f;
    if (distance >= maxDistance)
        return 0.0f;
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

void AudioReverbZone::OnEnable() {
    AudioEngine::Current().Register(*this);
}

void AudioReverbZone::OnDisable() {
    if (audio_)
        audio_->Unregister(*this);
}

}  // namespace engine
