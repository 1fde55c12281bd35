#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/audio/MasterLimiter.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/SignalProbe.h"
#include "tests/engine/store/TempFolder.h"

namespace engine::test {
namespace {

struct Wav {
    std::vector<unsigned char> bytes;

    std::uint32_t U32(size_t at) const {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
               static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    }
    std::uint16_t U16(size_t at) const {
        return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
    }
    std::string Tag(size_t at) const { return {bytes.begin() + at, bytes.begin() + at + 4}; }
    std::vector<float> Samples() const {
        std::vector<float> out;
        for (size_t at = 44; at + 1 < bytes.size(); at += 2)
            out.push_back(static_cast<std::int16_t>(U16(at)) / 32767.0f);
        return out;
    }
};

Wav Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {{std::istreambuf_iterator<char>(in), {}}};
}

TEST(WavWriter, WritesAMono16BitFileThatSaysItsLength) {
    TempFolder folder;
    const auto path = folder.Path() / "mix.wav";
    {
        auto wav = WavWriter::Open(path.string(), 22050);
        ASSERT_NE(wav, nullptr);
        const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, 2.0f, -3.0f};
        wav->Write(samples);
        wav->Write(std::span(samples).first(2));
    }
    const Wav wav = Read(path);
    ASSERT_EQ(wav.bytes.size(), 44u + 8 * 2);
    EXPECT_EQ(wav.Tag(0), "RIFF");
    EXPECT_EQ(wav.U32(4), 36u + 16);
    EXPECT_EQ(wav.Tag(8), "WAVE");
    EXPECT_EQ(wav.Tag(12), "fmt ");
    EXPECT_EQ(wav.U16(20), 1) << "integer PCM";
    EXPECT_EQ(wav.U16(22), 1) << "mono";
    EXPECT_EQ(wav.U32(24), 22050u);
    EXPECT_EQ(wav.U32(28), 22050u * 2);
    EXPECT_EQ(wav.U16(34), 16);
    EXPECT_EQ(wav.Tag(36), "data");
    EXPECT_EQ(wav.U32(40), 16u);
    const std::vector<float> expected = {0.0f, 0.5f, -0.5f, 1.0f, 1.0f, -1.0f, 0.0f, 0.5f};
    const std::vector<float> read = wav.Samples();
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i) EXPECT_NEAR(read[i], expected[i], 1.0f / 32767) << i;
}

TEST(WavWriter, AnUnwritablePathIsAnError) {
    LogCapture log;
    EXPECT_EQ(WavWriter::Open("/nonexistent-folder/mix.wav", 44100), nullptr);
    EXPECT_TRUE(log.Contains("Audio: cannot write /nonexistent-folder/mix.wav"));
}

TEST(AudioOut, TheRidesMixIsWrittenFrameByFrame) {
    TempFolder folder;
    const auto path = folder.Path() / "ride.wav";
    {
        Engine engine;
        LogCapture log;
        AudioEngine::Install(engine, true, path.string());
        EXPECT_TRUE(log.Contains("Audio: mixing to " + path.string()));
        auto* source = GameObject::Create("Engine")->AddComponent<AudioSource>();
        source->clip = SineClip(441.0f, 100.0 / NullAudioBackend::kSampleRate);
        source->loop = true;
        source->volume = 0.5f;
        source->Play();
        engine.RunFrames(60);
    }
    const std::vector<float> mix = Read(path).Samples();
    ASSERT_EQ(mix.size(), static_cast<size_t>(NullAudioBackend::kSampleRate)) << "one second";
    EXPECT_NEAR(ZeroCrossingFrequency(mix, NullAudioBackend::kSampleRate), 441.0, 0.1);
    EXPECT_NEAR(Rms(mix), 0.5 * 0.7071, 0.001);
}

TEST(AudioOut, AMixLouderThanFullScaleIsLimitedNotClipped) {
    TempFolder folder;
    const auto path = folder.Path() / "loud.wav";
    {
        Engine engine;
        AudioEngine::Install(engine, true, path.string());
        // Three full-scale sounds at once: three times what a sample can hold.
        for (float hz : {220.0f, 330.0f, 495.0f}) {
            auto* source = GameObject::Create("Loud")->AddComponent<AudioSource>();
            source->clip = SineClip(hz, 1.0);
            source->loop = true;
            source->Play();
        }
        engine.RunFrames(30);
    }
    const std::vector<float> mix = Read(path).Samples();
    ASSERT_FALSE(mix.empty());
    float peak = 0.0f;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, MasterLimiter::kCeiling + 1.0f / 32767);
    EXPECT_GT(peak, MasterLimiter::kCeiling - 0.01f);
}

}  // namespace
}  // namespace engine::test
