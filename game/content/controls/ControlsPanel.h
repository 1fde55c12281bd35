#pragma once
// The Controls page: steering per device with the motion sensor's calibration on the left,
// the ride's bindings on the right, Reset and Back below. A self-contained panel over the whole
// screen with its own FocusScope, built closed: the settings page opens it with
// `page->Open()` and hears it close through `page->onClose`.
//
// Objects a script can click: "ControlsBack", "ControlsReset", "SteeringDevicePrev",
// "SteeringDeviceNext", "SensitivityDown"/"Up", "DeadZoneDown"/"Up", "CurveLinear",
// "CurveProgressive", "InvertSteering", "MouseSteering", "SensorSteering", "Rumble",
// "SetNeutral", "SetFullTilt", and a slot per action and slot, "Binding_Throttle_1" to
// "Binding_Pause_4" (1 and 2 the keyboard's, 3 and 4 the pad's).

namespace engine {
class Transform;
}
namespace game::controls {
class ControlsPage;
}

namespace game::content {

inline constexpr const char* kControlsPanelName = "ControlsPanel";

/// Builds the page under parent (a widget tree under a UiRoot), closed.
controls::ControlsPage* BuildControlsPanel(engine::Transform& parent);

}  // namespace game::content
