#pragma once
// A headless engine with the null audio output installed, and clips to play.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::test {

/// 44100 Hz at 60 frames a second: 735 samples a frame.
inline constexpr int kFrameSamples = NullAudioBackend::kSampleRate / 60;

inline std::shared_ptr<AudioClip> SineClip(float hz, double seconds,
                                           int sampleRate = NullAudioBackend::kSampleRate) {
    return AudioClip::Create(
        "sine", synth::Tone(synth::Waveform::Sine, seconds, hz, hz, sampleRate), sampleRate);
}

/// Every sample at level: the mix then shows the gain a voice is played at.
inline std::shared_ptr<AudioClip> LevelClip(double seconds, float level = 1.0f) {
    const auto count = static_cast<size_t>(seconds * NullAudioBackend::kSampleRate);
    return AudioClip::Create("level", std::vector<float>(count, level),
                             NullAudioBackend::kSampleRate);
}

class AudioFixture : public testing::Test {
  protected:
    /// A source on a new object, not playing on its own.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = std::move(clip);
        source->loop = loop;
        return source;
    }
    /// Mixes the next samples the listener would hear.
    std::vector<float> Listen(double seconds) {
        std::vector<float> out(static_cast<size_t>(seconds * NullAudioBackend::kSampleRate));
        output.mixer().Render(out);
        return out;
    }
    int sounding() const { return output.mixer().activeVoiceCount(); }

    Engine engine;
    AudioEngine& audio = AudioEngine::Install(engine, true);
    NullAudioBackend& output = dynamic_cast<NullAudioBackend&>(audio.backend());
};

}  // namespace engine::test
