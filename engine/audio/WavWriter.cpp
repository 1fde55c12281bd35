#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kHeaderBytes = 44;
constexpr int kBytesPerSample = 2;
constexpr size_t kChunkSamples = 4096;

void PutLittleEndian(unsigned char* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}
}  // namespace

std::unique_ptr<WavWriter> WavWriter::Open(const std::string& path, int sampleRate) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::Error("Audio: cannot write " + path);
        return nullptr;
    }
    return std::unique_ptr<WavWriter>(new WavWriter(file, path, sampleRate));
}

WavWriter::WavWriter(std::FILE* file, std::string path, int sampleRate)
    : file_(file), path_(std::move(path)), sampleRate_(sampleRate), scratch_(kChunkSamples) {
    WriteHeader();
}

WavWriter::~WavWriter() {
    Close();
}

void WavWriter::WriteHeader() {
    const auto dataBytes = static_cast<std::uint32_t>(sampleCount_ * kBytesPerSample);
    std::array<unsigned char, kHeaderBytes> h{};
    std::copy_n("RIFF", 4, h.begin());
    PutLittleEndian(&h[4], 36 + dataBytes, 4);
    std::copy_n("WAVEfmt ", 8, h.begin() + 8);
    PutLittleEndian(&h[16], 16, 4);  // size of the format chunk
    PutLittleEndian(&h[20], 1, 2);   // integer PCM
    PutLittleEndian(&h[22], 1, 2);   // mono
    PutLittleEndian(&h[24], static_cast<std::uint32_t>(sampleRate_), 4);
    PutLittleEndian(&h[28], static_cast<std::uint32_t>(sampleRate_ * kBytesPerSample), 4);
    PutLittleEndian(&h[32], kBytesPerSample, 2);
    PutLittleEndian(&h[34], 8 * kBytesPerSample, 2);
    std::copy_n("data", 4, h.begin() + 36);
    PutLittleEndian(&h[40], dataBytes, 4);
    std::fseek(file_, 0, SEEK_SET);
    failed_ = std::fwrite(h.data(), 1, h.size(), file_) != h.size() || failed_;
    std::fseek(file_, 0, SEEK_END);
}

void WavWriter::Write(std::span<const float> samples) {
    if (!file_)
        return;
    while (!samples.empty()) {
        const size_t count = std::min(samples.size(), scratch_.size());
        for (size_t i = 0; i < count; ++i) {
            const float clipped = std::clamp(samples[i], -1.0f, 1.0f);
            scratch_[i] = static_cast<short>(std::lround(clipped * 32767.0f));
        }
        // Samples are stored little-endian, as every platform we ship on keeps them.
        failed_ = std::fwrite(scratch_.data(), kBytesPerSample, count, file_) != count || failed_;
        sampleCount_ += static_cast<long long>(count);
        samples = samples.subspan(count);
    }
}

void WavWriter::Close() {
    if (!file_)
        return;
    WriteHeader();
    failed_ = std::fclose(file_) != 0 || failed_;
    file_ = nullptr;
    if (failed_)
        Log::Error("Audio: writing " + path_ + " failed");
}

}  // namespace engine
