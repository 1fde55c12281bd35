#pragma once
// A gamepad that exists only in the test: SDL's virtual joystick, opened as a game controller,
// so the input code meets it through the same events as a pad on a USB port. Plugging it in
// and out, pushing its sticks and pressing its buttons go through SDL's own event queue;
// Pump() hands the events to the current engine's input. Rumble requests are kept.

#include <SDL_gamecontroller.h>

namespace testsupport {

/// Starts SDL's game controller subsystem for the test's life.
class PadSubsystem {
  public:
    PadSubsystem();
    ~PadSubsystem();
    PadSubsystem(const PadSubsystem&) = delete;
    PadSubsystem& operator=(const PadSubsystem&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

class VirtualPad {
  public:
    /// productId makes the pad's GUID: two pads with different ids are two models.
    explicit VirtualPad(unsigned short productId = 1);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void Unplug();
    /// -32768..32767 as SDL reports it.
    void SetAxis(SDL_GameControllerAxis axis, short value);
    void SetButton(SDL_GameControllerButton button, bool down);

    SDL_JoystickID id() const { return id_; }
    /// The GUID as SDL spells it.
    const char* guid() const { return guid_; }
    /// The last rumble asked of the pad, 0..65535 per motor.
    unsigned short rumbleLow() const { return rumbleLow_; }
    unsigned short rumbleHigh() const { return rumbleHigh_; }
    int rumbles() const { return rumbles_; }

    /// Updates SDL's joysticks and forwards every queued SDL event to the current input.
    static void Pump();

  private:
    static int SDLCALL OnRumble(void* self, Uint16 low, Uint16 high);

    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
    char guid_[33] = {};
    unsigned short rumbleLow_ = 0, rumbleHigh_ = 0;
    int rumbles_ = 0;
};

}  // namespace testsupport
