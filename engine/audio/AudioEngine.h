#pragma once
// The audio system of the frame loop. Sources, the listener and reverb zones register
// while they are active and enabled. After the frame's updates it starts delayed plays
// that are due (game clock), follows the objects (distance fall-off, doppler), picks the
// reverb zone the listener is in, and lets the output run on by the frame's real time,
// so sound carries on through the game's pause.
// Headless runs use the null output (no device is opened); the windowed game uses
// OpenAL Soft when a device opens. Either way it keeps a history of what was asked to
// play, so tests can say "the crash sound played once".

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MotionTracker.h"
#include "engine/core/Systems.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioReverbZone;
class AudioSource;
class Engine;

class AudioEngine final : public AudioSystem {
  public:
    struct PlayRecord {
        enum class Kind { Play, PlayDelayed, PlayOneShot };
        Kind kind;
        const AudioSource* source;  ///< for comparison only; it may be gone
        std::shared_ptr<const AudioClip> clip;
        float value;  ///< PlayDelayed: the delay; PlayOneShot: the volume scale; Play: 1
        double time;  ///< game clock
    };
    static constexpr size_t kHistoryCapacity = 4096;  ///< older records are dropped

    /// The null output when headless, when audioOutPath is given (the mix goes to that
    /// WAV file) or when no device opens (logged); OpenAL Soft otherwise.
    static std::unique_ptr<AudioEngine> Create(bool headless, const std::string& audioOutPath = {});
    /// Creates one as Create does and makes it engine's audio system.
    static AudioEngine& Install(Engine& engine, bool headless,
                                const std::string& audioOutPath = {});
    /// The current engine's audio; installs a headless one when it has none yet.
    static AudioEngine& Current();
    /// The current engine's audio, or nullptr when it has none.
    static AudioEngine* Find();

    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    ~AudioEngine() override;

    void Update() override;

    AudioBackend& backend() { return *backend_; }
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    /// The listener the mix is heard from: the last one enabled; nullptr when none (the
    /// world origin, looking along +z, is heard then).
    AudioListener* listener() const;
    /// The zone whose room is heard, nullptr when none; its mix is reverbMix().
    const AudioReverbZone* activeReverbZone() const { return activeZone_; }
    float reverbMix() const { return reverbMix_; }

    const std::vector<PlayRecord>& history() const { return history_; }
    /// Clips played with PlayOneShot, oldest first.
    std::vector<const AudioClip*> playedOnce() const;
    /// How often clip was asked to play, any way.
    int PlayCount(const AudioClip& clip) const;
    void ClearHistory() { history_.clear(); }

  private:
    friend class AudioSource;
    friend class AudioListener;
    friend class AudioReverbZone;

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);
    void Register(AudioReverbZone& zone);
    void Unregister(AudioReverbZone& zone);
    /// Registers what was already active when this engine was installed in place of another.
    void AdoptLiveComponents();

    VoiceParams ParamsFor(const AudioSource& source, float volumeScale, bool loop) const;
    float DopplerShift(const AudioSource& source, const glm::vec3& position) const;
    void FollowListener(float dt);
    void UpdateReverb();
    void Record(PlayRecord::Kind kind, const AudioSource& source,
                const std::shared_ptr<AudioClip>& clip, float value);
    /// Warns once when the voices run out.
    void NoteVoicesExhausted();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<AudioReverbZone*> zones_;
    std::vector<PlayRecord> history_;
    ListenerPose listenerPose_;
    MotionTracker listenerMotion_;
    float masterVolume_ = 1.0f;
    const AudioReverbZone* activeZone_ = nullptr;
    float reverbMix_ = 0.0f;
    ReverbPreset sentPreset_ = ReverbPreset::Off;  ///< what the output was last told
    float sentMix_ = 0.0f;
    bool adopted_ = false;
    bool warnedVoices_ = false;
};

}  // namespace engine
