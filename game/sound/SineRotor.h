#pragma once

#include <cmath>
#include <numbers>

namespace game::sound {

/// A sine of fixed frequency by rotation, starting at 0 rising: no sine call per sample,
/// for partials that ring for seconds.
class SineRotor {
  public:
    SineRotor(float hz, int sampleRate)
        : twoCos_(2.0f * static_cast<float>(std::cos(2.0 * std::numbers::pi * hz / sampleRate))),
          previous_(-static_cast<float>(std::sin(2.0 * std::numbers::pi * hz / sampleRate))) {}

    float Next() {
        const float next = twoCos_ * current_ - previous_;
        previous_ = current_;
        current_ = next;
        return previous_;
    }

  private:
    float twoCos_;
    float previous_;
    float current_ = 0.0f;
};

}  // namespace game::sound
