#pragma once
// What game code asks of the player's devices this frame. Reads the current engine's
// PlatformInput; with none installed (the null input system) nothing is held or touched
// and the tilt is 0.

#include <string_view>

#include <SDL_events.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Touch.h"

namespace engine {

class Input {
  public:
    /// Keys by SDL name ("Up", "Escape", "Space", "A"); see KeyName.h.
    static bool GetKey(std::string_view name);
    /// Pressed this frame.
    static bool GetKeyDown(std::string_view name);
    /// Released this frame.
    static bool GetKeyUp(std::string_view name);
    /// Some key or gamepad button was pressed this frame (a splash skipped by any key).
    static bool anyKeyDown();

    /// Fingers on the screen, the left mouse button's included (finger id -1).
    static int touchCount();
    /// 0 <= index < touchCount().
    static Touch GetTouch(int index);

    /// Window pixels, origin top left, y down.
    static glm::vec2 mousePosition();
    static bool mousePresent();
    /// Buttons 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// The accelerometer; the game steers with .x, -1..1.
    static glm::vec3 acceleration();
    /// True for the one frame after the gamepad that was steering was unplugged: the ride
    /// pauses on it, so the rider is not left to crash while the pad is found again.
    static bool steeringDeviceLost();
    /// Shakes the player's gamepad, the motors 0..1 for that many seconds; false when no pad
    /// is plugged in or it cannot rumble.
    static bool Rumble(float lowFrequency, float highFrequency, float seconds);

    /// Forwards a platform event to the current engine's input.
    static void HandleEvent(const SDL_Event& event);
};

}  // namespace engine
