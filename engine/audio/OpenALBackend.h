#pragma once
// The OpenAL Soft output: a fixed pool of AL sources, one AL buffer per clip (made on its
// first play, dropped once the clip is gone) and an EFX reverb. Distance fall-off and
// doppler come from the audio engine, so OpenAL only pans and mixes: its distance model
// and doppler are off. Engine axes are left-handed and OpenAL's right-handed: z flips.

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class EfxReverb;

class OpenALBackend final : public AudioBackend {
  public:
    static constexpr int kVoiceCount = 64;

    /// The default output device; nullptr when none opens.
    static std::unique_ptr<OpenALBackend> OpenDevice();
    /// Mixes into memory instead of a device (ALC_SOFT_loopback), mono float at
    /// sampleRate; drive it with RenderLoopback. nullptr when unsupported.
    static std::unique_ptr<OpenALBackend> OpenLoopback(int sampleRate);
    ~OpenALBackend() override;

    /// Loopback only: mixes the next out.size() samples.
    void RenderLoopback(std::span<float> out);
    bool hasReverb() const { return reverb_ != nullptr; }

    std::string_view name() const override { return "OpenAL Soft"; }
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

  private:
    struct Device;
    struct Voice {
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;
        unsigned generation = 0;
        bool inUse = false;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned id = 0;
    };

    static std::unique_ptr<OpenALBackend> Open(std::unique_ptr<Device> device);
    explicit OpenALBackend(std::unique_ptr<Device> device);
    Voice* Find(VoiceHandle voice);
    /// The voice's AL source is still playing or paused; releases it when not.
    bool StillSounding(Voice& voice);
    void Release(Voice& voice);
    /// The AL buffer of clip, made now if need be; 0 when OpenAL refuses it.
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void DropBuffersOfGoneClips();

    std::unique_ptr<Device> device_;
    std::array<Voice, kVoiceCount> voices_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::unique_ptr<EfxReverb> reverb_;
};

}  // namespace engine
