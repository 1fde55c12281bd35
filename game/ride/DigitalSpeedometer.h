#pragma once
// The trail bike's speed display: three seven-segment digits showing the rider's displayed
// speed, rounded, without leading zeros, in every state of the ride (a crash shows the bike
// coming to a stop). The rider never drives this bike's speedometer (its needle rules leave
// it out), so the display reads the speed itself. Each segment is a scene object switched on
// while lit, and only a changed reading touches them.

#include <array>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerControls;

class DigitalSpeedometer : public engine::Component {
  public:
    static constexpr int kDigits = 3;
    static constexpr int kSegments = 7;  ///< a (top) clockwise to f, then g (the middle)
    static constexpr int kHighest = 999;

    PlayerControls* rider = nullptr;
    /// Hundreds, tens, units; each digit's segments a to g.
    std::array<std::array<engine::GameObject*, kSegments>, kDigits> segments{};

    /// The reading on the display now, -1 before the first.
    int shown() const { return shown_; }

    void Update() override;

  private:
    void Show(int value);
    int shown_ = -1;
};

}  // namespace game
