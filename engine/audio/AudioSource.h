#pragma once
// A sound attached to a scene object: it plays its clip (Play, PlayDelayed) and one-time
// sounds over it (PlayOneShot). Disabling it, or deactivating its object, stops all it
// plays; enabling it again with playOnAwake plays the clip again. Changes to the fields
// are heard from the audio update at the end of the frame; assigning another clip stops
// the one playing. The game's pause (time scale 0) does not stop sound.

#include <array>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MotionTracker.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioEngine;

class AudioSource : public Component {
  public:
    static constexpr int kMaxOneShots = 8;  ///< at once per source; a new one stops the oldest

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  ///< 0..1
    float pitch = 1.0f;   ///< playback rate: 2 is an octave up and twice as fast
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.0f;   ///< 0: heard as is (music, menus); 1: placed in the world
    float dopplerLevel = 1.0f;   ///< 0..5: how much motion bends the pitch of a placed sound
    float minDistance = 1.0f;    ///< metres: full volume within, then volume × min/distance
    float maxDistance = 500.0f;  ///< metres: no quieter beyond

    /// Plays clip from time() (0 unless set), restarting it if it plays; resumes if paused.
    void Play();
    /// Plays clip after seconds of game clock; isPlaying() is true while it waits.
    void PlayDelayed(float seconds);
    /// Plays clip once over whatever this source plays, at volume × volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    /// Stops the clip and the one-time sounds; time() goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    /// The clip plays or waits to, or a one-time sound plays.
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;
    /// Moves the clip's playback, or where the next Play starts.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioEngine;
    enum class State { Stopped, Delayed, Playing, Paused };
    struct OneShot {
        VoiceHandle voice;
        float volumeScale = 1.0f;
    };

    bool CanPlay() const;
    void StartClip();
    void StopVoices();
    /// The audio update: due delayed play, ended voices, this frame's volume and pitch.
    void Tick(float dt);
    /// The engine goes away: forget its voices.
    void Detach();

    AudioEngine* audio_ = nullptr;  ///< set while registered
    State state_ = State::Stopped;
    VoiceHandle voice_;
    const AudioClip* voiceClip_ = nullptr;  ///< what voice_ plays
    std::array<OneShot, kMaxOneShots> oneShots_{};
    int nextOneShot_ = 0;
    double delayLeft_ = 0.0;
    double startTime_ = 0.0;
    MotionTracker motion_;
};

}  // namespace engine
