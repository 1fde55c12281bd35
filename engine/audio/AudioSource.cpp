#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void AudioSource::OnEnable() {
    AudioEngine::Current().Register(*this);
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (audio_)
        audio_->Unregister(*this);
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled() && audio_)
        return true;
    Log::Warning("Can not play a disabled audio source");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay() || !clip)
        return;
    audio_->Record(AudioEngine::PlayRecord::Kind::Play, *this, clip, 1.0f);
    if (state_ == State::Paused && audio_->backend().IsActive(voice_)) {
        UnPause();
        return;
    }
    UnPause();
    StartClip();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay() || !clip)
        return;
    audio_->Record(AudioEngine::PlayRecord::Kind::PlayDelayed, *this, clip, seconds);
    UnPause();
    if (seconds <= 0.0f) {
        StartClip();
        return;
    }
    if (voice_.valid())
        audio_->backend().Stop(voice_);
    voice_ = {};
    delayLeft_ = seconds;
    state_ = State::Delayed;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!CanPlay())
        return;
    if (!oneShot) {
        Log::Error("PlayOneShot was called with a null AudioClip");
        return;
    }
    audio_->Record(AudioEngine::PlayRecord::Kind::PlayOneShot, *this, oneShot, volumeScale);
    AudioBackend& backend = audio_->backend();
    // Reuse a finished slot; while all still sound, each in turn gives way.
    auto slot = std::find_if(oneShots_.begin(), oneShots_.end(),
                             [&](const OneShot& s) { return !backend.IsActive(s.voice); });
    if (slot == oneShots_.end()) {
        slot = oneShots_.begin() + nextOneShot_;
        nextOneShot_ = (nextOneShot_ + 1) % kMaxOneShots;
        backend.Stop(slot->voice);
    }
    slot->volumeScale = volumeScale;
    slot->voice = backend.Start(oneShot, audio_->ParamsFor(*this, volumeScale, false), 0.0);
    if (!slot->voice.valid())
        audio_->NoteVoicesExhausted();
}

void AudioSource::StartClip() {
    AudioBackend& backend = audio_->backend();
    if (voice_.valid())
        backend.Stop(voice_);
    voice_ = backend.Start(clip, audio_->ParamsFor(*this, 1.0f, loop), startTime_);
    voiceClip_ = clip.get();
    startTime_ = 0.0;
    delayLeft_ = 0.0;
    state_ = State::Playing;
    if (!voice_.valid())
        audio_->NoteVoicesExhausted();
}

void AudioSource::StopVoices() {
    if (!audio_)
        return;
    AudioBackend& backend = audio_->backend();
    backend.Stop(voice_);
    for (OneShot& shot : oneShots_) {
        backend.Stop(shot.voice);
        shot.voice = {};
    }
}

void AudioSource::Stop() {
    StopVoices();
    voice_ = {};
    state_ = State::Stopped;
    delayLeft_ = 0.0;
    startTime_ = 0.0;
}

void AudioSource::Pause() {
    if (!isPlaying())
        return;
    AudioBackend& backend = audio_->backend();
    backend.SetPaused(voice_, true);
    for (const OneShot& shot : oneShots_)
        backend.SetPaused(shot.voice, true);
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused || !audio_)
        return;
    AudioBackend& backend = audio_->backend();
    backend.SetPaused(voice_, false);
    for (const OneShot& shot : oneShots_)
        backend.SetPaused(shot.voice, false);
    if (backend.IsActive(voice_))
        state_ = State::Playing;
    else
        state_ = delayLeft_ > 0.0 ? State::Delayed : State::Stopped;
}

bool AudioSource::isPlaying() const {
    if (!audio_ || state_ == State::Paused)
        return false;
    AudioBackend& backend = audio_->backend();
    if (state_ == State::Delayed || (state_ == State::Playing && backend.IsActive(voice_)))
        return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& s) { return backend.IsActive(s.voice); });
}

float AudioSource::time() const {
    if (audio_ && audio_->backend().IsActive(voice_))
        return static_cast<float>(audio_->backend().Time(voice_));
    return static_cast<float>(startTime_);
}

void AudioSource::SetTime(float seconds) {
    const double length = clip ? clip->length() : 0.0;
    const double at = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (audio_ && audio_->backend().IsActive(voice_))
        audio_->backend().SetTime(voice_, at);
    else
        startTime_ = at;
}

void AudioSource::Tick(float dt) {
    motion_.Follow(transform().position(), dt);
    AudioBackend& backend = audio_->backend();
    if (voice_.valid() && voiceClip_ != clip.get()) {
        backend.Stop(voice_);
        voice_ = {};
        if (state_ == State::Playing)
            state_ = State::Stopped;
    }
    if (state_ == State::Delayed) {
        delayLeft_ -= dt;
        if (delayLeft_ <= 0.0)
            StartClip();
    } else if (state_ == State::Playing && !backend.IsActive(voice_)) {
        voice_ = {};
        state_ = State::Stopped;
    }
    if (backend.IsActive(voice_))
        backend.Set(voice_, audio_->ParamsFor(*this, 1.0f, loop));
    for (const OneShot& shot : oneShots_) {
        if (backend.IsActive(shot.voice))
            backend.Set(shot.voice, audio_->ParamsFor(*this, shot.volumeScale, false));
    }
}

void AudioSource::Detach() {
    audio_ = nullptr;
    voice_ = {};
    voiceClip_ = nullptr;
    for (OneShot& shot : oneShots_)
        shot.voice = {};
    state_ = State::Stopped;
    delayLeft_ = 0.0;
}

}  // namespace engine
