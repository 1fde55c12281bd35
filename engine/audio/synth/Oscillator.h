#pragma once
// Periodic tones. The phase runs on from sample to sample, so the frequency may change
// every sample (sweeps, vibrato) without clicks. Square and saw edges are smoothed
// (polyBLEP) so high notes do not fold back into the audible range as hiss.

#include "engine/audio/synth/Samples.h"

namespace engine::synth {

enum class Waveform { Sine, Square, Saw, Triangle };

class Oscillator {
  public:
    /// phase: where in the period it starts, 0..1; at 0 the sine and triangle start at 0
    /// rising, the saw at -1 and the square at +1.
    explicit Oscillator(Waveform waveform, int sampleRate = kSampleRate, double phase = 0.0);

    /// The next sample, -1..1, at hz.
    float Next(float hz);

    float pulseWidth = 0.5f;  ///< square: the part of the period at +1, 0..1

  private:
    Waveform waveform_;
    double phase_;
    double secondsPerSample_;
};

/// A tone that glides from startHz to endHz over its length, evenly in pitch (an octave
/// takes as long at any height).
Samples Tone(Waveform waveform, double seconds, float startHz, float endHz,
             int sampleRate = kSampleRate);

}  // namespace engine::synth
