#pragma once
// The gamepads plugged in, as SDL reports them: each is opened when it arrives and closed when
// it goes, at any time during a ride. A pad is known by its SDL GUID (the same model of pad
// has the same GUID on every run, so its settings can be kept) and told apart from another of
// its kind by SDL's instance id. Its sticks and triggers are followed here, and turned into the
// keys of GamepadKeys.h as they pass half way; its buttons are keys already.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include "engine/input/InputState.h"
#include "engine/input/TiltSettings.h"

namespace engine {

class Gamepads {
  public:
    struct Pad {
        SDL_JoystickID id = -1;
        std::string guid;  ///< 32 hex digits
        std::string name;  ///< as the pad calls itself ("Xbox Series X Controller")
        std::optional<DeviceSteering> steering;  ///< its own; none: the settings' defaults
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};             ///< -1..1 (triggers 0..1)
        std::array<bool, 2 * SDL_CONTROLLER_AXIS_MAX> axisKeysHeld{};  ///< by GamepadAxisKey order
        SDL_GameController* controller = nullptr;
    };

    /// What a pad's own steering is, asked once when it arrives; none: the defaults.
    using SteeringLookup = std::function<std::optional<DeviceSteering>(std::string_view guid)>;

    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Takes a controller event; button keys, and the axis keys as they pass half way, are
    /// queued on keys. Returns the instance id of a pad that was just unplugged, or -1.
    SDL_JoystickID HandleEvent(const SDL_Event& event, InputState& keys);

    const std::vector<Pad>& pads() const { return pads_; }
    /// The pad last used (a button, or an axis pushed past its dead zone); nullptr when
    /// none is plugged in.
    const Pad* lastUsed() const;

    void SetSteeringLookup(SteeringLookup lookup) { lookup_ = std::move(lookup); }
    /// Gives every plugged-in pad with that GUID its own steering at once.
    void SetSteering(std::string_view guid, const DeviceSteering& steering);

    /// Shakes a pad: two motors 0..1 (low and high frequency) for that many seconds. False
    /// when the pad cannot rumble or is not plugged in.
    bool Rumble(SDL_JoystickID id, float low, float high, float seconds);

  private:
    void Add(int deviceIndex);
    SDL_JoystickID Remove(SDL_JoystickID id);
    void MoveAxis(const SDL_ControllerAxisEvent& event, InputState& keys);
    Pad* Find(SDL_JoystickID id);
    /// True when a pad other than `except` still pushes that stick or trigger past its key.
    bool HeldElsewhere(SDL_Keycode axisKey, SDL_JoystickID except) const;

    std::vector<Pad> pads_;
    SteeringLookup lookup_;
    SDL_JoystickID lastUsed_ = -1;
};

}  // namespace engine
