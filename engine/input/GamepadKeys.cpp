#include "engine/input/GamepadKeys.h"

#include <array>

#include <SDL_stdinc.h>

namespace engine {
namespace {

constexpr std::string_view kPrefix = "Gamepad ";

// SDL names buttons and axes in lower case ("dpup", "lefttrigger"); players read them as
// the pads print them.
constexpr std::array<std::string_view, SDL_CONTROLLER_BUTTON_MAX> kButtonNames{"A",
                                                                               "B",
                                                                               "X",
                                                                               "Y",
                                                                               "Back",
                                                                               "Guide",
                                                                               "Start",
                                                                               "LeftStick",
                                                                               "RightStick",
                                                                               "LeftShoulder",
                                                                               "RightShoulder",
                                                                               "DPUp",
                                                                               "DPDown",
                                                                               "DPLeft",
                                                                               "DPRight",
                                                                               "Misc1",
                                                                               "Paddle1",
                                                                               "Paddle2",
                                                                               "Paddle3",
                                                                               "Paddle4",
                                                                               "Touchpad"};
constexpr std::array<std::string_view, SDL_CONTROLLER_AXIS_MAX> kAxisNames{
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

bool IsTrigger(SDL_GameControllerAxis axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SDL_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

SDL_Keycode AxisKeyFromName(std::string_view name) {
    for (size_t i = 0; i < kAxisNames.size(); ++i) {
        const auto axis = static_cast<SDL_GameControllerAxis>(i);
        const std::string_view axisName = kAxisNames[i];
        if (name.size() < axisName.size() ||
            !EqualsIgnoringCase(name.substr(0, axisName.size()), axisName))
            continue;
        const std::string_view way = name.substr(axisName.size());
        if (IsTrigger(axis) && (way.empty() || way == "+")) return GamepadAxisKey(axis, true);
        if (!IsTrigger(axis) && (way == "-" || way == "+")) return GamepadAxisKey(axis, way == "+");
    }
    return SDLK_UNKNOWN;
}

}  // namespace

bool IsGamepadKey(SDL_Keycode key) {
    return key >= kGamepadKeyBase && key < GamepadAxisKey(SDL_CONTROLLER_AXIS_MAX, false);
}

std::optional<AxisDirection> GamepadAxisOf(SDL_Keycode key) {
    if (key < kGamepadAxisKeyBase || key >= GamepadAxisKey(SDL_CONTROLLER_AXIS_MAX, false))
        return std::nullopt;
    const SDL_Keycode offset = key - kGamepadAxisKeyBase;
    const auto axis = static_cast<SDL_GameControllerAxis>(offset / 2);
    const bool positive = offset % 2 == 1;
    if (IsTrigger(axis) && !positive) return std::nullopt;
    return AxisDirection{axis, positive ? 1.0f : -1.0f};
}

SDL_Keycode GamepadKeyFromName(std::string_view name) {
    if (name.size() <= kPrefix.size() ||
        !EqualsIgnoringCase(name.substr(0, kPrefix.size()), kPrefix))
        return SDLK_UNKNOWN;
    const std::string_view rest = name.substr(kPrefix.size());
    if (const SDL_Keycode axisKey = AxisKeyFromName(rest); axisKey != SDLK_UNKNOWN) return axisKey;
    const std::string button(rest);
    const SDL_GameControllerButton found = SDL_GameControllerGetButtonFromString(button.c_str());
    return found == SDL_CONTROLLER_BUTTON_INVALID ? SDLK_UNKNOWN : GamepadKey(found);
}

std::string GamepadKeyName(SDL_Keycode key) {
    if (const std::optional<AxisDirection> axis = GamepadAxisOf(key)) {
        std::string name = std::string(kPrefix) + std::string(kAxisNames[axis->axis]);
        if (!IsTrigger(axis->axis)) name += axis->sign > 0.0f ? "+" : "-";
        return name;
    }
    const SDL_Keycode button = key - kGamepadKeyBase;
    if (key < kGamepadKeyBase || button >= static_cast<SDL_Keycode>(kButtonNames.size())) return {};
    return std::string(kPrefix) + std::string(kButtonNames[static_cast<size_t>(button)]);
}

}  // namespace engine
