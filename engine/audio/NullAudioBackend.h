#pragma once
// The output used headless and when no device opens: the software mixer keeps every
// voice's state as a device would, and mixes into a WAV file when one is asked for, through
// the master bus's limiter as a device's output goes.
// The reverb is not heard here; the room asked for is kept so tests can see it.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/MasterLimiter.h"
#include "engine/audio/WavWriter.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
  public:
    static constexpr int kSampleRate = 44100;

    /// With an outputPath the mix of every frame is appended to that WAV file.
    explicit NullAudioBackend(const std::string& outputPath = {});

    std::string_view name() const override { return "null"; }
    VoiceHandle Start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params,
                      double startSeconds) override;
    void Set(VoiceHandle voice, const VoiceParams& params) override;
    void Stop(VoiceHandle voice) override;
    void SetPaused(VoiceHandle voice, bool paused) override;
    bool IsActive(VoiceHandle voice) override;
    double Time(VoiceHandle voice) override;
    void SetTime(VoiceHandle voice, double seconds) override;
    void SetListener(const ListenerPose& pose, float masterGain) override;
    void SetReverb(ReverbPreset preset, float mix) override;
    void Advance(double seconds) override;

    AudioMixer& mixer() { return mixer_; }
    const ListenerPose& listener() const { return listener_; }
    ReverbPreset reverbPreset() const { return reverbPreset_; }
    float reverbMix() const { return reverbMix_; }

  private:
    AudioMixer mixer_{kSampleRate};
    MasterLimiter limiter_{kSampleRate};
    std::unique_ptr<WavWriter> output_;
    std::vector<float> block_;
    double pendingFrames_ = 0.0;  ///< fraction of a sample carried to the next frame
    ListenerPose listener_;
    ReverbPreset reverbPreset_ = ReverbPreset::Off;
    float reverbMix_ = 0.0f;
};

}  // namespace engine
