#pragma once
// A gamepad's buttons count as keys, so that everything that reads keys (the menus, the
// pause, scripts) takes them too: "Gamepad A", "Gamepad B", "Gamepad Start", "Gamepad DPUp",
// "Gamepad DPDown", "Gamepad DPLeft", "Gamepad DPRight"... ("Gamepad " and SDL's name of the
// button; letter case does not matter). Every pad's button presses the same key.
//
// A stick pushed or a trigger pulled past half way is a key as well, so a player can bind
// it like a button: "Gamepad LeftX-" (the left stick to the left), "Gamepad LeftX+",
// "Gamepad LeftY-" (up), "Gamepad RightX+", "Gamepad LeftTrigger", "Gamepad RightTrigger".
// It is let go again below a third of the way, so a stick held near half way does not
// flicker.

#include <optional>
#include <string>
#include <string_view>

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

namespace engine {

/// Above every keycode SDL gives a keyboard key.
inline constexpr SDL_Keycode kGamepadKeyBase = 1 << 29;
/// Above every button: two keys per axis, its negative then its positive direction.
inline constexpr SDL_Keycode kGamepadAxisKeyBase = kGamepadKeyBase + 256;
/// How far an axis must go to press its key, and how far back to let go of it.
inline constexpr float kAxisKeyPress = 0.5f;
inline constexpr float kAxisKeyRelease = 0.35f;

constexpr SDL_Keycode GamepadKey(SDL_GameControllerButton button) {
    return kGamepadKeyBase + static_cast<SDL_Keycode>(button);
}

/// The key of an axis pushed one way (a trigger only goes the positive way).
constexpr SDL_Keycode GamepadAxisKey(SDL_GameControllerAxis axis, bool positive) {
    return kGamepadAxisKeyBase + static_cast<SDL_Keycode>(axis) * 2 + (positive ? 1 : 0);
}

/// An axis and the way it is pushed: what a stick's or a trigger's key stands for.
struct AxisDirection {
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
    float sign = 1.0f;  ///< -1 left or up, +1 right, down or pulled

    /// How far the axis value (-1..1) goes this way, 0..1.
    float Amount(float value) const { return value * sign > 0.0f ? value * sign : 0.0f; }
};

/// A pad's button or axis key, not the keyboard's.
bool IsGamepadKey(SDL_Keycode key);
/// The axis direction of a stick's or trigger's key; none for any other key.
std::optional<AxisDirection> GamepadAxisOf(SDL_Keycode key);

/// The key of a name that starts with "Gamepad ", or SDLK_UNKNOWN.
SDL_Keycode GamepadKeyFromName(std::string_view name);
/// "Gamepad A", "Gamepad DPUp", "Gamepad LeftX-"...; empty for a key that is no pad's.
std::string GamepadKeyName(SDL_Keycode key);

}  // namespace engine
