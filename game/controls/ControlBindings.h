#pragma once
// Which keys and gamepad buttons or axes do each ride action: two keyboard slots and two
// gamepad slots per action. A key bound to two actions does both; the Controls page marks such
// a pair in red so the player can mend it. The bindings in force are ActiveBindings(): the
// defaults until the settings store's are loaded (ControlSettings.h).

#include <array>
#include <optional>

#include <SDL_keycode.h>

#include "game/controls/RideAction.h"

namespace engine {
class InputState;
class SettingsStore;
struct TiltSettings;
}  // namespace engine

namespace game::controls {

inline constexpr size_t kKeySlots = 2;
inline constexpr size_t kPadSlots = 2;
inline constexpr size_t kSlots = kKeySlots + kPadSlots;

class ControlBindings {
  public:
    using Slots = std::array<SDL_Keycode, kSlots>;  ///< SDLK_UNKNOWN: an empty slot

    /// Up/W, Down/S, Left/A, Right/D, H, Space, Escape/P on the keyboard; the right and left
    /// triggers with A and B, the left stick and the d-pad, X, Y and Start on a pad.
    static ControlBindings Defaults();
    /// The store's bindings, the defaults for every slot it does not hold; a stored name that
    /// is no key, or a key of the wrong kind for its slot, is logged and the default used.
    static ControlBindings Load(const engine::SettingsStore& store);

    static bool IsPadSlot(size_t slot) { return slot >= kKeySlots; }

    const Slots& Of(RideAction action) const { return slots_[static_cast<size_t>(action)]; }
    SDL_Keycode Get(RideAction action, size_t slot) const { return Of(action)[slot]; }

    enum class BindResult {
        Bound,
        WrongKind,     ///< a keyboard key for a pad slot, or a pad's for a keyboard slot
        AlreadyBound,  ///< the action has the key in another slot already
    };
    BindResult Bind(RideAction action, size_t slot, SDL_Keycode key);
    void Clear(RideAction action, size_t slot);
    /// Another action that has this slot's key too; none when the key is this action's alone.
    std::optional<RideAction> ConflictOf(RideAction action, size_t slot) const;

    /// Writes one slot to the store: the key's name, or "None" for an empty slot.
    void Save(RideAction action, size_t slot, engine::SettingsStore& store) const;
    /// Writes every slot.
    void SaveAll(engine::SettingsStore& store) const;

    bool Held(RideAction action, const engine::InputState& state) const;
    bool Pressed(RideAction action, const engine::InputState& state) const;
    /// The last of its keys let go this frame.
    bool Released(RideAction action, const engine::InputState& state) const;

    /// The steering actions' slots, for the tilt the desktop makes up.
    void ApplySteerKeys(engine::TiltSettings& tilt) const;

  private:
    Slots& Change(RideAction action) { return slots_[static_cast<size_t>(action)]; }

    std::array<Slots, kRideActionCount> slots_{};
};

/// The bindings the ride reads.
ControlBindings& ActiveBindings();

}  // namespace game::controls
