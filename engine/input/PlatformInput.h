#pragma once
// The input system of a running program: takes SDL's events (the app owns the one
// SDL_PollEvent loop and forwards every event here), plays an input script when one is
// given, and at the start of each frame turns them into the state `Input` reports. On the
// desktop the phone's tilt is emulated (see TiltEmulator), and a real motion sensor steers
// while the emulated tilt is at rest; a script's tilt overrides both, and a program's held
// tilt (the autopilot's) overrides all.

#include <memory>
#include <optional>
#include <vector>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Systems.h"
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
    /// The latest reading of a real motion sensor (a phone's, in the browser), -1..1. It
    /// steers while the keys, stick and mouse leave the emulated tilt at rest.
    void SetSensorTilt(float tilt) { sensorTilt_ = tilt; }

    const InputState& state() const { return state_; }
    /// The accelerometer as the game reads it: x is the sideways tilt, -1..1, the rest the
    /// pull of gravity on a phone tilted only about its long axis.
    glm::vec3 acceleration() const;

  private:
    void HandleControllerEvent(const SDL_Event& event);

    InputState state_;
    TiltEmulator tilt_;
    std::unique_ptr<InputScriptPlayer> script_;
    std::vector<SDL_GameController*> controllers_;
    float stick_ = 0.0f;
    std::optional<float> heldTilt_;
    std::optional<float> sensorTilt_;
    glm::vec2 windowSize_{1280.0f, 720.0f};
};

}  // namespace engine
