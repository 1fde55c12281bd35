// The ride's bindings: what the player binds is stored under the game's own keys and reads
// back the same, a key bound twice in one action is refused, one shared by two actions is
// marked on both, and a broken stored binding is named in the log and the default used.

#include "game/controls/ControlBindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/GamepadKeys.h"
#include "engine/input/InputState.h"
#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"

namespace game::controls {
namespace {

class ControlBindingsTest : public testing::Test {
  protected:
    ControlBindingsTest() { engine::SettingsStore::SetCurrent(store.get()); }
    ~ControlBindingsTest() override { engine::SettingsStore::SetCurrent(nullptr); }

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
};

TEST_F(ControlBindingsTest, ABindingSavedReadsBackAfterTheStoreIsReadAgain) {
    struct Change {
        RideAction action;
        size_t slot;
        SDL_Keycode key;  ///< SDLK_UNKNOWN: cleared
        const char* stored;
    };
    const Change changes[] = {
        {RideAction::Throttle, 0, SDLK_i, "I"},
        {RideAction::Brake, 1, SDLK_UNKNOWN, "None"},
        {RideAction::SteerLeft, 2, engine::GamepadAxisKey(SDL_CONTROLLER_AXIS_RIGHTX, false),
         "Gamepad RightX-"},
        {RideAction::Horn, 3, engine::GamepadKey(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
         "Gamepad LeftShoulder"},
        {RideAction::Pause, 0, SDLK_F1, "F1"},
    };
    ControlBindings bindings = ControlBindings::Defaults();
    for (const Change& c : changes) {
        if (c.key == SDLK_UNKNOWN)
            bindings.Clear(c.action, c.slot);
        else
            ASSERT_EQ(bindings.Bind(c.action, c.slot, c.key), ControlBindings::BindResult::Bound);
        bindings.Save(c.action, c.slot, *store);
        EXPECT_EQ(keys::ControlsBindingKey(ActionName(c.action), static_cast<int>(c.slot) + 1)
                      .Get(*store),
                  c.stored);
    }

    const ControlBindings read = ControlBindings::Load(*store);
    for (const RideAction action : kRideActions)
        EXPECT_EQ(read.Of(action), bindings.Of(action)) << ActionName(action);
    EXPECT_EQ(read.Get(RideAction::SteerRight, 0), SDLK_RIGHT)
        << "untouched slots keep their default";
}

TEST_F(ControlBindingsTest, AKeyAlreadyInTheActionOrOfTheWrongKindIsRefused) {
    ControlBindings bindings = ControlBindings::Defaults();
    using R = ControlBindings::BindResult;
    EXPECT_EQ(bindings.Bind(RideAction::Throttle, 1, SDLK_UP), R::AlreadyBound);
    EXPECT_EQ(bindings.Bind(RideAction::Throttle, 0, SDLK_UP), R::Bound) << "its own slot again";
    EXPECT_EQ(bindings.Bind(RideAction::Throttle, 2, SDLK_j), R::WrongKind);
    EXPECT_EQ(bindings.Bind(RideAction::Throttle, 0, engine::GamepadKey(SDL_CONTROLLER_BUTTON_X)),
              R::WrongKind);
    EXPECT_EQ(bindings.Of(RideAction::Throttle),
              ControlBindings::Defaults().Of(RideAction::Throttle));
}

TEST_F(ControlBindingsTest, AKeySharedByTwoActionsIsMarkedOnBoth) {
    ControlBindings bindings = ControlBindings::Defaults();
    for (const RideAction action : kRideActions) {
        for (size_t slot = 0; slot < kSlots; ++slot)
            EXPECT_FALSE(bindings.ConflictOf(action, slot)) << "the defaults clash nowhere";
    }
    ASSERT_EQ(bindings.Bind(RideAction::Horn, 1, SDLK_SPACE), ControlBindings::BindResult::Bound);
    EXPECT_EQ(bindings.ConflictOf(RideAction::Horn, 1), RideAction::Wheelie);
    EXPECT_EQ(bindings.ConflictOf(RideAction::Wheelie, 0), RideAction::Horn);
    EXPECT_FALSE(bindings.ConflictOf(RideAction::Horn, 0)) << "H is still the horn's alone";

    engine::InputState state;
    state.QueueKey(SDLK_SPACE, true);
    state.BeginFrame();
    EXPECT_TRUE(bindings.Pressed(RideAction::Horn, state)) << "a shared key does both";
    EXPECT_TRUE(bindings.Pressed(RideAction::Wheelie, state));

    bindings.Clear(RideAction::Wheelie, 0);
    EXPECT_FALSE(bindings.ConflictOf(RideAction::Horn, 1)) << "mended";
}

TEST_F(ControlBindingsTest, ABrokenStoredBindingIsLoggedAndTheDefaultUsed) {
    keys::ControlsBindingKey("Throttle", 1).Set("Upp", *store);
    keys::ControlsBindingKey("Brake", 3).Set("Down", *store);
    keys::ControlsBindingKey("Horn", 1).Set("Gamepad X", *store);
    engine::LogCapture log;
    const ControlBindings read = ControlBindings::Load(*store);
    EXPECT_EQ(read.Get(RideAction::Throttle, 0), SDLK_UP);
    EXPECT_EQ(read.Get(RideAction::Brake, 2),
              engine::GamepadAxisKey(SDL_CONTROLLER_AXIS_TRIGGERLEFT, true));
    EXPECT_EQ(read.Get(RideAction::Horn, 0), SDLK_h);
    EXPECT_EQ(
        log.Messages(engine::LogLevel::Warning),
        (std::vector<std::string>{
            "Setting \"ControlsBinding_Throttle_1\" is \"Upp\", no key of that name; using Up",
            "Setting \"ControlsBinding_Brake_3\" is \"Down\", not a gamepad's; using Gamepad "
            "LeftTrigger",
            "Setting \"ControlsBinding_Horn_1\" is \"Gamepad X\", not a keyboard key; using H"}));
}

TEST_F(ControlBindingsTest, AnActionIsReleasedOnlyWhenTheLastOfItsKeysLetsGo) {
    const ControlBindings bindings = ControlBindings::Defaults();
    engine::InputState state;
    state.QueueKey(SDLK_UP, true);
    state.QueueKey(SDLK_w, true);
    state.BeginFrame();
    state.QueueKey(SDLK_UP, false);
    state.BeginFrame();
    EXPECT_TRUE(bindings.Held(RideAction::Throttle, state));
    EXPECT_FALSE(bindings.Released(RideAction::Throttle, state)) << "W still holds it";
    state.QueueKey(SDLK_w, false);
    state.BeginFrame();
    EXPECT_TRUE(bindings.Released(RideAction::Throttle, state));
}

}  // namespace
}  // namespace game::controls
