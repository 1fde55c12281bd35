#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioEngine.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    AudioEngine::Current().SetMasterVolume(volume);
}

float AudioListener::volume() {
    return AudioEngine::Current().masterVolume();
}

void AudioListener::OnEnable() {
    AudioEngine::Current().Register(*this);
}

void AudioListener::OnDisable() {
    if (audio_)
        audio_->Unregister(*this);
}

}  // namespace engine
