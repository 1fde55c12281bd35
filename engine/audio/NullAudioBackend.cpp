#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr size_t kBlockFrames = 4096;
}

NullAudioBackend::NullAudioBackend(const std::string& outputPath) {
    if (!outputPath.empty()) {
        output_ = WavWriter::Open(outputPath, kSampleRate);
        block_.resize(kBlockFrames);
    }
}

VoiceHandle NullAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                    const VoiceParams& params, double startSeconds) {
    return mixer_.Start(clip, params, startSeconds);
}

void NullAudioBackend::Set(VoiceHandle voice, const VoiceParams& params) {
    mixer_.Set(voice, params);
}

void NullAudioBackend::Stop(VoiceHandle voice) {
    mixer_.Stop(voice);
}

void NullAudioBackend::SetPaused(VoiceHandle voice, bool paused) {
    mixer_.SetPaused(voice, paused);
}

bool NullAudioBackend::IsActive(VoiceHandle voice) {
    return mixer_.IsActive(voice);
}

double NullAudioBackend::Time(VoiceHandle voice) {
    return mixer_.Time(voice);
}

void NullAudioBackend::SetTime(VoiceHandle voice, double seconds) {
    mixer_.SetTime(voice, seconds);
}

void NullAudioBackend::SetListener(const ListenerPose& pose, float masterGain) {
    listener_ = pose;
    mixer_.SetMasterGain(masterGain);
}

void NullAudioBackend::SetReverb(ReverbPreset preset, float mix) {
    reverbPreset_ = preset;
    reverbMix_ = mix;
}

void NullAudioBackend::Advance(double seconds) {
    pendingFrames_ += seconds * kSampleRate;
    auto frames = static_cast<long long>(std::floor(pendingFrames_));
    pendingFrames_ -= static_cast<double>(frames);
    if (!output_) {
        mixer_.Advance(static_cast<int>(frames));
        return;
    }
    while (frames > 0) {
        const auto count = static_cast<size_t>(std::min<long long>(frames, kBlockFrames));
        const std::span<float> block(block_.data(), count);
        mixer_.Render(block);
        limiter_.Process(block);
        output_->Write(block);
        frames -= static_cast<long long>(count);
    }
}

}  // namespace engine
