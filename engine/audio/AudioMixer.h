#pragma once
// The software mixer of the null output: a fixed pool of voices resampled by their pitch
// (linear interpolation), summed into one mono channel. It keeps the playback state the
// game asks about (playing, position, end of clip) and renders it when someone listens
// (a WAV file of the ride, a test).

#include <array>
#include <memory>
#include <span>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioMixer {
  public:
    static constexpr int kVoiceCount = 64;

    explicit AudioMixer(int sampleRate);

    int sampleRate() const { return sampleRate_; }

    VoiceHandle Start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params,
                      double startSeconds);
    void Set(VoiceHandle voice, const VoiceParams& params);
    void Stop(VoiceHandle voice);
    void SetPaused(VoiceHandle voice, bool paused);
    bool IsActive(VoiceHandle voice) const;
    double Time(VoiceHandle voice) const;
    void SetTime(VoiceHandle voice, double seconds);
    /// Scales the whole mix (the listener's volume).
    void SetMasterGain(float gain) { masterGain_ = gain; }
    int activeVoiceCount() const;

    /// Mixes the next out.size() samples into out (overwriting it) and moves the voices on.
    void Render(std::span<float> out);
    /// Moves the voices on by frames samples without mixing them, when nobody listens.
    void Advance(int frames);

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  ///< in clip samples
        float gain = 0.0f;      ///< gain reached at the end of the last render
        VoiceParams params;
        unsigned generation = 0;
        bool active = false;
        bool paused = false;
    };

    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;
    double Step(const Voice& voice) const;
    /// Moves the position by delta clip samples; false when a one-time clip has ended.
    static bool Move(Voice& voice, double delta);
    static void Release(Voice& voice);
    void MixVoice(Voice& voice, std::span<float> out) const;

    std::array<Voice, kVoiceCount> voices_;
    int sampleRate_;
    float masterGain_ = 1.0f;
    float masterGainReached_ = 1.0f;
};

}  // namespace engine
