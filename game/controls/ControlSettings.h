#pragma once
// The player's control settings between the settings store and the running input: read at
// start-up, and after every change on the Controls page written to the store and given to the
// input at once (the next frame steers with it). Keys are in game/core/SettingsKeys.h.

#include <cstddef>
#include <string_view>

#include "engine/input/TiltSettings.h"
#include "game/controls/RideAction.h"
#include "game/core/SettingKey.h"

namespace engine {
class PlatformInput;
}

namespace game::controls {

/// The devices whose steering the player tunes one at a time.
enum class SteeringDevice { Keys, Mouse, Pad, Sensor };

/// Every control setting from the current store: its bindings become ActiveBindings(), and the
/// tilt settings carry the steering keys and every device's steering.
engine::TiltSettings LoadControls();
/// Gives the current platform input, if any, what the store says now: the tilt settings and
/// each plugged-in pad's own steering.
void ApplyControls();
/// The input asks the store for a pad's own steering when the pad arrives.
void InstallPadSteering(engine::PlatformInput& input);

/// A device's steering as the store keeps it, its defaults where it keeps none (for the keys
/// only the sensitivity counts: it scales the ramp).
engine::DeviceSteering StoredSteering(SteeringDevice device, std::string_view padGuid = {});
void StoreSteering(SteeringDevice device, const engine::DeviceSteering& steering,
                   std::string_view padGuid = {});

/// Writes one slot of ActiveBindings() to the store, or all of them, and applies them.
void StoreBinding(RideAction action, size_t slot);
void StoreAllBindings();

/// An on/off or choice setting ("ControlsTiltCurve", "ControlsInvertSteering",
/// "DesktopMouseTilt", "ControlsSensorSteering", "ControlsRumble"), written and applied.
void StoreOption(const IntKey& key, int value);
/// The motion sensor's calibration, degrees; refused (false, nothing stored) when the two lie
/// too close together to steer by.
bool StoreCalibration(float neutralAngle, float fullTiltAngle);

/// A pad's rumble is wanted: on unless the player turned it off.
bool RumbleOn();

}  // namespace game::controls
