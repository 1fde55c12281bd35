#include "VirtualPad.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace testsupport {

PadSubsystem::PadSubsystem() {
    ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

PadSubsystem::~PadSubsystem() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

VirtualPad::VirtualPad(unsigned short productId) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = 0x7117;
    desc.product_id = productId;
    desc.name = "Test Pad";
    desc.userdata = this;
    desc.Rumble = &VirtualPad::OnRumble;
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    id_ = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick_), guid_, sizeof guid_);
}

VirtualPad::~VirtualPad() {
    Unplug();
}

void VirtualPad::Unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    }
}

void VirtualPad::SetAxis(SDL_GameControllerAxis axis, short value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}

void VirtualPad::SetButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) engine::Input::HandleEvent(event);
}

int SDLCALL VirtualPad::OnRumble(void* self, Uint16 low, Uint16 high) {
    auto* pad = static_cast<VirtualPad*>(self);
    pad->rumbleLow_ = low;
    pad->rumbleHigh_ = high;
    ++pad->rumbles_;
    return 0;
}

}  // namespace testsupport
