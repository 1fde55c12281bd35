#pragma once
// A sound the game can play: mono PCM samples at a sample rate. Clips are made in code
// (engine/audio/synth) and shared by every source that plays them.

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    /// samples in -1..1; sampleRate in Hz (> 0).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int sampleRate);

    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    std::span<const float> samples() const { return samples_; }
    int sampleCount() const { return static_cast<int>(samples_.size()); }
    int frequency() const { return sampleRate_; }  ///< sample rate, Hz
    float length() const;                          ///< seconds

  private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace engine
