#pragma once
// Writes a mono 16-bit PCM WAV file as the samples arrive, so a ride's mix can be kept
// frame by frame without holding it in memory. The header's sizes are filled in on Close.

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class WavWriter {
  public:
    /// nullptr (and an error in the log) when the file cannot be made.
    static std::unique_ptr<WavWriter> Open(const std::string& path, int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Appends samples in -1..1; louder ones are clipped.
    void Write(std::span<const float> samples);
    /// Completes the header and closes the file; Write does nothing afterwards.
    void Close();
    long long sampleCount() const { return sampleCount_; }

  private:
    WavWriter(std::FILE* file, std::string path, int sampleRate);
    void WriteHeader();

    std::FILE* file_;
    std::string path_;
    int sampleRate_;
    long long sampleCount_ = 0;
    std::vector<short> scratch_;
    bool failed_ = false;
};

}  // namespace engine
