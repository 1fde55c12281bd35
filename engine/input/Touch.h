#pragma once
// One finger on the screen (or the left mouse button standing in for one).

#include <glm/vec2.hpp>

namespace engine {

/// Began the frame the finger lands, Moved or Stationary while it stays, Ended the frame
/// after it lifts (then it is gone).
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    long long fingerId = 0;
    glm::vec2 position{0.0f};  ///< window pixels, origin top left, y down
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
