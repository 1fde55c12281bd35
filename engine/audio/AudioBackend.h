#pragma once
// What the audio engine asks of an output: a fixed pool of voices that play clips, a
// listener and one reverb. The engine does the game-side work (sources, delays, distance,
// doppler) once, so the OpenAL Soft output and the null mixer sound and behave alike.

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/audio/ReverbPreset.h"

namespace engine {

class AudioClip;

/// One playing voice; stale once the voice ends or is stopped (its slot is reused).
struct VoiceHandle {
    int index = -1;
    unsigned generation = 0;
    bool valid() const { return index >= 0; }
};

/// What a voice sounds like this frame.
struct VoiceParams {
    float gain = 1.0f;   ///< linear, after volume and distance
    float pitch = 1.0f;  ///< playback rate, > 0, after doppler
    bool loop = false;
    bool spatial = false;      ///< panned from position; otherwise heard straight ahead
    glm::vec3 position{0.0f};  ///< world position (engine axes)
};

struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;

    /// Starts clip startSeconds into it; an invalid handle when every voice is busy.
    virtual VoiceHandle Start(const std::shared_ptr<const AudioClip>& clip,
                              const VoiceParams& params, double startSeconds) = 0;
    virtual void Set(VoiceHandle voice, const VoiceParams& params) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void SetPaused(VoiceHandle voice, bool paused) = 0;
    /// Still holds its voice: playing or paused, not yet at the end of a one-time clip.
    virtual bool IsActive(VoiceHandle voice) = 0;
    /// Playback position in seconds of the clip.
    virtual double Time(VoiceHandle voice) = 0;
    virtual void SetTime(VoiceHandle voice, double seconds) = 0;

    /// masterGain: the listener's volume, 0..1.
    virtual void SetListener(const ListenerPose& pose, float masterGain) = 0;
    /// mix 0..1: how much of the room is heard; Off (or 0) for none.
    virtual void SetReverb(ReverbPreset preset, float mix) = 0;
    /// End of the frame: seconds of real time passed since the last call.
    virtual void Advance(double seconds) = 0;
};

}  // namespace engine
