#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

VoiceHandle AudioMixer::Start(const std::shared_ptr<const AudioClip>& clip,
                              const VoiceParams& params, double startSeconds) {
    auto free =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (free == voices_.end() || !clip || clip->sampleCount() == 0)
        return {};
    free->clip = clip;
    free->params = params;
    free->gain = params.gain;
    free->paused = false;
    free->active = true;
    ++free->generation;
    const VoiceHandle handle{static_cast<int>(free - voices_.begin()), free->generation};
    SetTime(handle, startSeconds);
    return handle;
}

AudioMixer::Voice* AudioMixer::Find(VoiceHandle voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

const AudioMixer::Voice* AudioMixer::Find(VoiceHandle voice) const {
    if (voice.index < 0 || voice.index >= kVoiceCount)
        return nullptr;
    const Voice& v = voices_[static_cast<size_t>(voice.index)];
    return v.active && v.generation == voice.generation ? &v : nullptr;
}

void AudioMixer::Set(VoiceHandle voice, const VoiceParams& params) {
    if (Voice* v = Find(voice))
        v->params = params;
}

void AudioMixer::Stop(VoiceHandle voice) {
    if (Voice* v = Find(voice))
        Release(*v);
}

void AudioMixer::Release(Voice& voice) {
    voice.active = false;
    voice.clip.reset();
}

void AudioMixer::SetPaused(VoiceHandle voice, bool paused) {
    if (Voice* v = Find(voice))
        v->paused = paused;
}

bool AudioMixer::IsActive(VoiceHandle voice) const {
    return Find(voice) != nullptr;
}

double AudioMixer::Time(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v ? v->position / v->clip->frequency() : 0.0;
}

void AudioMixer::SetTime(VoiceHandle voice, double seconds) {
    Voice* v = Find(voice);
    if (!v)
        return;
    const double length = v->clip->sampleCount();
    v->position = std::clamp(seconds * v->clip->frequency(), 0.0, length);
    // Seeking to the very end of a looping clip is its start.
    if (v->params.loop && v->position >= length)
        v->position = 0.0;
}

int AudioMixer::activeVoiceCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

double AudioMixer::Step(const Voice& voice) const {
    return static_cast<double>(voice.params.pitch) * voice.clip->frequency() / sampleRate_;
}

bool AudioMixer::Move(Voice& voice, double delta) {
    const double length = voice.clip->sampleCount();
    voice.position += delta;
    if (voice.position < length)
        return true;
    if (!voice.params.loop)
        return false;
    voice.position = std::fmod(voice.position, length);
    return true;
}

void AudioMixer::MixVoice(Voice& voice, std::span<float> out) const {
    const std::span<const float> data = voice.clip->samples();
    const size_t count = data.size();
    const double step = Step(voice);
    // The gain glides across the block, so volume changes between frames do not click.
    const float gainStep = (voice.params.gain - voice.gain) / static_cast<float>(out.size());
    float gain = voice.gain;
    for (float& sample : out) {
        const auto index = static_cast<size_t>(voice.position);
        const auto frac = static_cast<float>(voice.position - static_cast<double>(index));
        const float a = data[index];
        const float b = index + 1 < count ? data[index + 1] : (voice.params.loop ? data[0] : 0.0f);
        gain += gainStep;
        sample += (a + (b - a) * frac) * gain;
        if (!Move(voice, step)) {
            Release(voice);
            return;
        }
    }
    voice.gain = voice.params.gain;
}

void AudioMixer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (out.empty())
        return;
    for (Voice& voice : voices_) {
        if (voice.active && !voice.paused)
            MixVoice(voice, out);
    }
    const float gainStep = (masterGain_ - masterGainReached_) / static_cast<float>(out.size());
    float gain = masterGainReached_;
    for (float& sample : out) {
        gain += gainStep;
        sample *= gain;
    }
    masterGainReached_ = masterGain_;
}

void AudioMixer::Advance(int frames) {
    for (Voice& voice : voices_) {
        if (!voice.active || voice.paused)
            continue;
        voice.gain = voice.params.gain;
        if (!Move(voice, Step(voice) * frames))
            Release(voice);
    }
    masterGainReached_ = masterGain_;
}

}  // namespace engine
