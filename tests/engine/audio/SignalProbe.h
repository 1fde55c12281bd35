#pragma once
// Measurements of rendered sound for the audio tests.

#include <cmath>
#include <span>

namespace engine::test {

/// Frequency of a clean periodic signal from its rising zero crossings (interpolated
/// between samples); 0 when it crosses fewer than twice.
inline double ZeroCrossingFrequency(std::span<const float> s, int sampleRate) {
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
            const double at = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
            if (first < 0.0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0.0;
    return (crossings - 1) * sampleRate / (last - first);
}

inline double Rms(std::span<const float> s) {
    double sum = 0.0;
    for (float x : s)
        sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

}  // namespace engine::test
