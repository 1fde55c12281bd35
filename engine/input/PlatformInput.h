#pragma once
// The input system of a running program: takes SDL's events (the app owns the one
// SDL_PollEvent loop and forwards every event here), plays an input script when one is
// given, and at the start of each frame turns them into the state `Input` reports. The
// phone's tilt comes from the player's devices (see TiltEmulator: keys, gamepad sticks, the
// mouse, a real motion sensor, the last one used steering); a script's tilt overrides them,
// and a program's held tilt (the autopilot's) overrides both.

#include <memory>
#include <optional>
#include <vector>

#include <SDL_events.h>
#include <SDL_sensor.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Systems.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputState.h"
#include "engine/input/TiltEmulator.h"

namespace engine {

class PlatformInput final : public InputSystem {
  public:
    explicit PlatformInput(const TiltSettings& tilt = {});
    ~PlatformInput() override;
    PlatformInput(const PlatformInput&) = delete;
    PlatformInput& operator=(const PlatformInput&) = delete;

    /// The current engine's input when it is a PlatformInput; nullptr otherwise.
    static PlatformInput* Current();

    /// Takes one platform event; it counts from the next frame on.
    void HandleEvent(const SDL_Event& event);
    /// Start of a frame: due script events, queued events, touch phases, tilt emulation.
    void Poll() override;

    const TiltSettings& tiltSettings() const { return tilt_.settings(); }
    /// Takes effect from the next frame.
    void SetTiltSettings(const TiltSettings& settings) { tilt_.SetSettings(settings); }

    /// Window size in pixels: fingers arrive as fractions of it and the mouse tilt spans
    /// it. Follows the window's resize events.
    glm::vec2 windowSize() const { return windowSize_; }
    void SetWindowSize(glm::vec2 size) { windowSize_ = size; }

    /// Plays the script from the next frame on (its times count from the start of the
    /// program); the player is returned so the widget toolkit can install its hook.
    InputScriptPlayer& PlayScript(const InputScript& script);
    /// nullptr while no script plays.
    InputScriptPlayer* scriptPlayer() { return script_.get(); }

    /// A program riding by itself (the autopilot) holds the tilt here, -1..1; while held it
    /// stands in for the script's and the devices' tilt. std::nullopt hands back to them.
    void SetHeldTilt(std::optional<float> tilt) { heldTilt_ = tilt; }
    /// The latest reading of a real motion sensor: the share of gravity across the screen,
    /// -1..1, positive with the right side down (SDL's accelerometer, a browser's device
    /// motion). It steers, through the calibration, while the sensor steering is on.
    void SetSensorTilt(float reading);
    /// The latest sensor reading; none before the first (no sensor, or not yet moved).
    std::optional<float> sensorReading() const { return sensorReading_; }
    /// Opens SDL's accelerometers (SDL_INIT_SENSOR done); their readings come as events.
    void OpenSensors();

    const InputState& state() const { return state_; }
    /// The accelerometer as the game reads it: x is the sideways tilt, -1..1, the rest the
    /// pull of gravity on a phone tilted only about its long axis.
    glm::vec3 acceleration() const;

    Gamepads& gamepads() { return gamepads_; }
    const Gamepads& gamepads() const { return gamepads_; }
    /// The pad that steers now (its stick, or its buttons on the steering keys); -1 when a
    /// keyboard, the mouse or the sensor steers.
    SDL_JoystickID steeringPad() const { return steeringPad_; }
    /// True for the frame after the pad that steered was unplugged: the ride pauses on it.
    bool steeringDeviceLost() const { return steeringLost_; }
    /// Shakes the pad that steers, or else the one used last; false when none can.
    bool Rumble(float low, float high, float seconds);

  private:
    void HandleSensorEvent(const SDL_SensorEvent& event);
    TiltEmulator::Sources SteeringSources();

    InputState state_;
    TiltEmulator tilt_;
    std::unique_ptr<InputScriptPlayer> script_;
    Gamepads gamepads_;
    std::vector<SDL_Sensor*> sensors_;
    std::optional<float> heldTilt_;
    std::optional<float> sensorReading_;
    SDL_JoystickID stickPad_ = -1;  ///< whose stick the emulator was given this frame
    SDL_JoystickID keysPad_ = -1;   ///< the pad that last pressed a steering key; -1 keyboard
    SDL_JoystickID steeringPad_ = -1;
    bool steeringLostPending_ = false;
    bool steeringLost_ = false;
    glm::vec2 windowSize_{1280.0f, 720.0f};
};

}  // namespace engine
