#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
constexpr float kSpeedOfSound = 343.3f;  ///< m/s
constexpr float kMinPitch = 1.0f / 1024.0f;
constexpr float kMaxPitch = 8.0f;
constexpr float kReverbMixStep = 0.01f;  ///< smaller changes are not sent to the output
}  // namespace

std::unique_ptr<AudioEngine> AudioEngine::Create(bool headless, const std::string& audioOutPath) {
    if (!audioOutPath.empty()) {
        Log::Info("Audio: mixing to " + audioOutPath);
        return std::make_unique<AudioEngine>(std::make_unique<NullAudioBackend>(audioOutPath));
    }
    if (!headless) {
        if (auto device = OpenALBackend::OpenDevice())
            return std::make_unique<AudioEngine>(std::move(device));
        Log::Warning("Audio: no output device, the game plays silently");
    }
    return std::make_unique<AudioEngine>(std::make_unique<NullAudioBackend>());
}

AudioEngine& AudioEngine::Install(Engine& engine, bool headless, const std::string& audioOutPath) {
    std::unique_ptr<AudioEngine> audio = Create(headless, audioOutPath);
    AudioEngine& installed = *audio;
    engine.SetAudio(std::move(audio));
    installed.AdoptLiveComponents();
    return installed;
}

AudioEngine& AudioEngine::Current() {
    if (AudioEngine* audio = Find())
        return *audio;
    return Install(Engine::Current(), true);
}

AudioEngine* AudioEngine::Find() {
    if (!Engine::HasCurrent())
        return nullptr;
    return dynamic_cast<AudioEngine*>(&Engine::Current().audio());
}

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    sources_.reserve(256);
    listeners_.reserve(4);
    zones_.reserve(16);
    history_.reserve(kHistoryCapacity);
}

AudioEngine::~AudioEngine() {
    for (AudioSource* source : sources_)
        source->Detach();
    for (AudioListener* listener : listeners_)
        listener->audio_ = nullptr;
    for (AudioReverbZone* zone : zones_) {
        zone->audio_ = nullptr;
        zone->listenerInside_ = false;
    }
}

void AudioEngine::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

AudioListener* AudioEngine::listener() const {
    return listeners_.empty() ? nullptr : listeners_.back();
}

void AudioEngine::Register(AudioSource& source) {
    source.audio_ = this;
    sources_.push_back(&source);
}

void AudioEngine::Unregister(AudioSource& source) {
    source.audio_ = nullptr;
    std::erase(sources_, &source);
}

void AudioEngine::Register(AudioListener& listener) {
    listener.audio_ = this;
    listeners_.push_back(&listener);
}

void AudioEngine::Unregister(AudioListener& listener) {
    listener.audio_ = nullptr;
    std::erase(listeners_, &listener);
}

void AudioEngine::Register(AudioReverbZone& zone) {
    zone.audio_ = this;
    zones_.push_back(&zone);
}

void AudioEngine::Unregister(AudioReverbZone& zone) {
    zone.audio_ = nullptr;
    zone.listenerInside_ = false;
    std::erase(zones_, &zone);
    if (activeZone_ == &zone)
        activeZone_ = nullptr;
}

void AudioEngine::AdoptLiveComponents() {
    adopted_ = true;
    for (Component* component : Engine::Current().components()) {
        if (!component->isActiveAndEnabled())
            continue;
        if (auto* source = dynamic_cast<AudioSource*>(component); source && !source->audio_)
            Register(*source);
        else if (auto* ears = dynamic_cast<AudioListener*>(component); ears && !ears->audio_)
            Register(*ears);
        else if (auto* zone = dynamic_cast<AudioReverbZone*>(component); zone && !zone->audio_)
            Register(*zone);
    }
}

void AudioEngine::Update() {
    if (!adopted_)
        AdoptLiveComponents();
    const float dt = Time::deltaTime();
    FollowListener(dt);
    backend_->SetListener(listenerPose_, masterVolume_);
    for (AudioSource* source : sources_)
        source->Tick(dt);
    UpdateReverb();
    backend_->Advance(Time::clock().unscaledDeltaTime);
}

void AudioEngine::FollowListener(float dt) {
    if (const AudioListener* ears = listener()) {
        const Transform& t = ears->transform();
        listenerPose_ = {t.position(), t.forward(), t.up()};
    } else {
        listenerPose_ = {};
    }
    listenerMotion_.Follow(listenerPose_.position, dt);
}

VoiceParams AudioEngine::ParamsFor(const AudioSource& source, float volumeScale, bool loop) const {
    const glm::vec3 position = source.transform().position();
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    float fallOff = 1.0f;
    if (blend > 0.0f) {
        const float near = std::max(source.minDistance, 0.01f);
        const float far = std::max(source.maxDistance, near);
        const float distance = glm::length(position - listenerPose_.position);
        fallOff = near / std::clamp(distance, near, far);
    }
    VoiceParams params;
    const float volume = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
    params.gain = volume * volumeScale * (1.0f - blend + blend * fallOff);
    params.pitch = std::clamp(source.pitch * DopplerShift(source, position), kMinPitch, kMaxPitch);
    params.loop = loop;
    params.spatial = blend >= 0.5f;
    params.position = position;
    return params;
}

float AudioEngine::DopplerShift(const AudioSource& source, const glm::vec3& position) const {
    const float level = source.dopplerLevel * std::clamp(source.spatialBlend, 0.0f, 1.0f);
    const glm::vec3 toListener = listenerPose_.position - position;
    const float distance = glm::length(toListener);
    if (level <= 0.0f || distance < 1e-4f)
        return 1.0f;
    const glm::vec3 direction = toListener / distance;
    // Closing speeds near the speed of sound would shift without bound.
    const float limit = 0.5f * kSpeedOfSound / level;
    const float listenerSpeed = std::min(glm::dot(listenerMotion_.velocity(), direction), limit);
    const float sourceSpeed = std::min(glm::dot(source.motion_.velocity(), direction), limit);
    return (kSpeedOfSound - level * listenerSpeed) / (kSpeedOfSound - level * sourceSpeed);
}

void AudioEngine::UpdateReverb() {
    const AudioReverbZone* strongest = nullptr;
    float mix = 0.0f;
    for (AudioReverbZone* zone : zones_) {
        const float distance = glm::length(zone->transform().position() - listenerPose_.position);
        zone->listenerInside_ = distance < zone->maxDistance;
        const float zoneMix = zone->MixAt(distance);
        if (zone->reverbPreset != ReverbPreset::Off && zoneMix > mix) {
            strongest = zone;
            mix = zoneMix;
        }
    }
    const ReverbPreset wanted = strongest ? strongest->reverbPreset : ReverbPreset::Off;
    if (wanted != sentPreset_ || std::abs(mix - sentMix_) >= kReverbMixStep ||
        (mix == 0.0f) != (sentMix_ == 0.0f)) {
        backend_->SetReverb(wanted, mix);
        sentPreset_ = wanted;
        sentMix_ = mix;
    }
    activeZone_ = strongest;
    reverbMix_ = mix;
}

void AudioEngine::Record(PlayRecord::Kind kind, const AudioSource& source,
                         const std::shared_ptr<AudioClip>& clip, float value) {
    if (history_.size() >= kHistoryCapacity)
        history_.erase(history_.begin(), history_.begin() + kHistoryCapacity / 2);
    history_.push_back({kind, &source, clip, value, Time::clock().time});
}

std::vector<const AudioClip*> AudioEngine::playedOnce() const {
    std::vector<const AudioClip*> clips;
    for (const PlayRecord& record : history_) {
        if (record.kind == PlayRecord::Kind::PlayOneShot)
            clips.push_back(record.clip.get());
    }
    return clips;
}

int AudioEngine::PlayCount(const AudioClip& clip) const {
    return static_cast<int>(
        std::count_if(history_.begin(), history_.end(),
                      [&](const PlayRecord& r) { return r.clip.get() == &clip; }));
}

void AudioEngine::NoteVoicesExhausted() {
    if (warnedVoices_)
        return;
    warnedVoices_ = true;
    Log::Warning("Audio: every voice is busy, sounds are being dropped");
}

}  // namespace engine
