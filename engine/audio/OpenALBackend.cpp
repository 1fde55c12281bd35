#include "engine/audio/OpenALBackend.h"

#include <algorithm>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EfxReverb.h"
#include "engine/core/Log.h"

namespace engine {

struct OpenALBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;

    ~Device() {
        if (context) {
            if (alcGetCurrentContext() == context)
                alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }
};

namespace {
glm::vec3 ToOpenAL(const glm::vec3& v) {
    return {v.x, v.y, -v.z};
}
}  // namespace

std::unique_ptr<OpenALBackend> OpenALBackend::OpenDevice() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device)
        return nullptr;
    // The master bus's limiter: a mix louder than full scale ducks instead of clipping.
    const bool limiter = alcIsExtensionPresent(device->device, "ALC_SOFT_output_limiter");
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    device->context = alcCreateContext(device->device, limiter ? attributes : nullptr);
    if (!device->context)
        return nullptr;
    const char* deviceName = alcGetString(device->device, ALC_DEVICE_SPECIFIER);
    const std::string name = deviceName ? deviceName : "the default device";
    auto backend = Open(std::move(device));
    if (backend)
        Log::Info("Audio: OpenAL Soft on " + name);
    return backend;
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return nullptr;
    auto device = std::make_unique<Device>();
    device->loopback = true;
    device->device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device->device)
        return nullptr;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    device->context = alcCreateContext(device->device, attributes);
    if (!device->context)
        return nullptr;
    return Open(std::move(device));
}

std::unique_ptr<OpenALBackend> OpenALBackend::Open(std::unique_ptr<Device> device) {
    if (!alcMakeContextCurrent(device->context))
        return nullptr;
    // Extension names are case-blind in OpenAL, but a browser's OpenAL (emscripten's) looks
    // them up as spelt: it knows "AL_EXT_float32".
    if (!alIsExtensionPresent("AL_EXT_FLOAT32") && !alIsExtensionPresent("AL_EXT_float32")) {
        Log::Error("Audio: OpenAL cannot play float samples");
        return nullptr;
    }
    auto backend = std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(device)));
    if (backend->voices_.back().source == 0) {
        Log::Error("Audio: OpenAL has too few sources");
        return nullptr;
    }
    return backend;
}

OpenALBackend::OpenALBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    if (alcIsExtensionPresent(device_->device, "ALC_EXT_EFX"))
        reverb_ = std::make_unique<EfxReverb>();
    std::array<ALuint, kVoiceCount> sources{};
    alGetError();
    alGenSources(kVoiceCount, sources.data());
    if (alGetError() != AL_NO_ERROR)
        return;
    for (size_t i = 0; i < voices_.size(); ++i) {
        voices_[i].source = sources[i];
        if (reverb_) {
            alSource3i(sources[i], AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(reverb_->slot()), 0,
                       AL_FILTER_NULL);
        }
    }
    buffers_.reserve(128);
}

OpenALBackend::~OpenALBackend() {
    alcMakeContextCurrent(device_->context);
    for (Voice& voice : voices_) {
        if (voice.source == 0)
            continue;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
    }
    reverb_.reset();
    for (auto& [clip, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.id);
}

void OpenALBackend::RenderLoopback(std::span<float> out) {
    if (device_->loopback)
        alcRenderSamplesSOFT(device_->device, out.data(), static_cast<ALCsizei>(out.size()));
}

OpenALBackend::Voice* OpenALBackend::Find(VoiceHandle voice) {
    if (voice.index < 0 || voice.index >= kVoiceCount)
        return nullptr;
    Voice& v = voices_[static_cast<size_t>(voice.index)];
    return v.inUse && v.generation == voice.generation ? &v : nullptr;
}

bool OpenALBackend::StillSounding(Voice& voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED)
        return true;
    Release(voice);
    return false;
}

void OpenALBackend::Release(Voice& voice) {
    alSourceStop(voice.source);
    // Detached, so the buffer can be deleted once its clip is gone.
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.clip.reset();
    voice.inUse = false;
}

void OpenALBackend::DropBuffersOfGoneClips() {
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired())
            return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

unsigned OpenALBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = buffers_.find(clip.get());
        found != buffers_.end() && !found->second.clip.expired())
        return found->second.id;
    DropBuffersOfGoneClips();
    ALuint id = 0;
    alGetError();
    alGenBuffers(1, &id);
    const std::span<const float> samples = clip->samples();
    alBufferData(id, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        Log::Error("Audio: OpenAL refused the clip " + clip->name());
        return 0;
    }
    buffers_[clip.get()] = {clip, id};
    return id;
}

VoiceHandle OpenALBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                 const VoiceParams& params, double startSeconds) {
    if (!clip || clip->sampleCount() == 0)
        return {};
    auto free = std::find_if(voices_.begin(), voices_.end(),
                             [this](Voice& v) { return !v.inUse || !StillSounding(v); });
    if (free == voices_.end())
        return {};
    const unsigned buffer = BufferFor(clip);
    if (buffer == 0)
        return {};
    free->clip = clip;
    free->inUse = true;
    ++free->generation;
    const VoiceHandle handle{static_cast<int>(free - voices_.begin()), free->generation};
    alSourcei(free->source, AL_BUFFER, static_cast<ALint>(buffer));
    Set(handle, params);
    // An offset set before playing applies when it starts.
    SetTime(handle, startSeconds);
    alSourcePlay(free->source);
    return handle;
}

void OpenALBackend::Set(VoiceHandle voice, const VoiceParams& params) {
    Voice* v = Find(voice);
    if (!v)
        return;
    alSourcef(v->source, AL_GAIN, params.gain);
    alSourcef(v->source, AL_PITCH, params.pitch);
    alSourcei(v->source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    const glm::vec3 position = params.spatial ? ToOpenAL(params.position) : glm::vec3(0.0f);
    alSourcei(v->source, AL_SOURCE_RELATIVE, params.spatial ? AL_FALSE : AL_TRUE);
    alSource3f(v->source, AL_POSITION, position.x, position.y, position.z);
}

void OpenALBackend::Stop(VoiceHandle voice) {
    if (Voice* v = Find(voice))
        Release(*v);
}

void OpenALBackend::SetPaused(VoiceHandle voice, bool paused) {
    Voice* v = Find(voice);
    if (!v)
        return;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // Playing a source that already plays would start it over.
    if (paused && state == AL_PLAYING)
        alSourcePause(v->source);
    else if (!paused && state == AL_PAUSED)
        alSourcePlay(v->source);
}

bool OpenALBackend::IsActive(VoiceHandle voice) {
    Voice* v = Find(voice);
    return v && StillSounding(*v);
}

double OpenALBackend::Time(VoiceHandle voice) {
    Voice* v = Find(voice);
    if (!v)
        return 0.0;
    ALint offset = 0;
    alGetSourcei(v->source, AL_SAMPLE_OFFSET, &offset);
    return static_cast<double>(offset) / v->clip->frequency();
}

void OpenALBackend::SetTime(VoiceHandle voice, double seconds) {
    Voice* v = Find(voice);
    if (!v)
        return;
    const int last = std::max(v->clip->sampleCount() - 1, 0);
    const int offset = std::clamp(static_cast<int>(seconds * v->clip->frequency()), 0, last);
    alSourcei(v->source, AL_SAMPLE_OFFSET, offset);
}

void OpenALBackend::SetListener(const ListenerPose& pose, float masterGain) {
    const glm::vec3 position = ToOpenAL(pose.position);
    const glm::vec3 at = ToOpenAL(pose.forward);
    const glm::vec3 up = ToOpenAL(pose.up);
    const ALfloat orientation[] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListenerf(AL_GAIN, masterGain);
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALBackend::SetReverb(ReverbPreset preset, float mix) {
    if (reverb_)
        reverb_->Apply(preset, mix);
}

void OpenALBackend::Advance(double) {
    // The device plays on its own clock; hand finished voices back to the pool.
    for (Voice& voice : voices_) {
        if (voice.inUse)
            StillSounding(voice);
    }
}

}  // namespace engine
