// The Controls page as a player works it: a slot clicked waits for a key and binds it at once,
// stored; the key that ends a capture does nothing else on the page; a repeated key is
// refused, a shared one marked on both slots; Escape, Backspace, a pad slot and the time-out
// behave; the steering column stores what it shows and acts on the input at once.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ControlsPanelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/input/GamepadKeys.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/controls/BindingControls.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlSettings.h"
#include "game/controls/ControlsPage.h"
#include "game/controls/SteeringControls.h"
#include "game/core/SettingsKeys.h"
#include "tests/support/VirtualPad.h"

namespace game::content {
namespace {

using controls::ActiveBindings;
using controls::RideAction;

class ControlsPanelTest : public testing::Test {
  protected:
    void Play(const std::string& lines, int frames = 5) {
        scene.Play(lines);
        scene.RunFrames(frames);
    }
    static std::string SlotText(const char* slot) {
        return engine::GameObject::Find(slot)
            ->transform()
            .GetChild(0)
            ->gameObject()
            .GetComponent<engine::ui::Label>()
            ->text;
    }
    controls::BindingControls& bindings() { return *scene.page->bindings; }
    controls::SteeringControls& steering() { return *scene.page->steering; }
    glm::vec4 SlotColor(const char* slot) {
        return engine::GameObject::Find(slot)->GetComponent<engine::ui::Sprite>()->color;
    }
    bool PopupOpen() { return bindings().capturePopup->activeSelf(); }

    ControlsPanelScene scene;
};

TEST_F(ControlsPanelTest, AClickedSlotTakesTheNextKeyAndStoresIt) {
    Play(ControlsPanelScene::Click("Binding_Throttle_2"));
    ASSERT_TRUE(bindings().capturing());
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(bindings().captureTitle->text, "Press a key for Throttle");
    Play(ControlsPanelScene::Key("I"));
    EXPECT_FALSE(bindings().capturing());
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(ActiveBindings().Get(RideAction::Throttle, 1), SDLK_i);
    EXPECT_EQ(keys::ControlsBindingKey("Throttle", 2).Get(), "I");
    EXPECT_EQ(SlotText("Binding_Throttle_2"), "I");
}

TEST_F(ControlsPanelTest, TheKeyACaptureTakesDoesNothingElseOnThePage) {
    // Return is the focus's press and Escape the page's way out; bound, they do neither.
    for (const char* key : {"Return", "Escape"}) {
        Play(ControlsPanelScene::Click("Binding_Horn_2"));
        Play(ControlsPanelScene::Key(key));
        EXPECT_FALSE(bindings().capturing()) << key << ": no second capture began";
        EXPECT_EQ(steering().deviceLabel->text, "Keys") << key << ": the focused < was not pressed";
        EXPECT_TRUE(scene.page->gameObject().activeSelf()) << key << ": the page stays open";
    }
    EXPECT_EQ(ActiveBindings().Get(RideAction::Horn, 1), SDLK_RETURN);
    Play(ControlsPanelScene::Key("Escape"));
    EXPECT_FALSE(scene.page->gameObject().activeSelf()) << "Escape with no capture closes";
}

TEST_F(ControlsPanelTest, ARepeatedKeyIsRefusedAndASharedOneMarkedOnBothSlots) {
    Play(ControlsPanelScene::Click("Binding_Throttle_2") + ControlsPanelScene::Key("Up", 0.05));
    EXPECT_EQ(ActiveBindings().Get(RideAction::Throttle, 1), SDLK_w)
        << "Up is the throttle's already";
    EXPECT_EQ(bindings().message->text, "Up is already one of Throttle's");

    Play(ControlsPanelScene::Click("Binding_Horn_2") + ControlsPanelScene::Key("Space", 0.05));
    EXPECT_EQ(ActiveBindings().Get(RideAction::Horn, 1), SDLK_SPACE);
    EXPECT_EQ(SlotColor("Binding_Horn_2"), bindings().conflictColor);
    EXPECT_EQ(SlotColor("Binding_Wheelie_1"), bindings().conflictColor);
    EXPECT_EQ(SlotColor("Binding_Horn_1"), bindings().slotColor);
    EXPECT_EQ(bindings().message->text, "Shared: Space does Horn and Wheelie");

    Play(ControlsPanelScene::Click("ControlsReset"));
    EXPECT_EQ(SlotColor("Binding_Horn_2"), bindings().slotColor);
    EXPECT_EQ(keys::ControlsBindingKey("Horn", 2).Get(), "None") << "the defaults stored";
}

TEST_F(ControlsPanelTest, BackspaceClearsAndEscapeLeavesTheSlot) {
    Play(ControlsPanelScene::Click("Binding_Brake_2") + ControlsPanelScene::Key("Backspace", 0.05));
    EXPECT_EQ(ActiveBindings().Get(RideAction::Brake, 1), SDLK_UNKNOWN);
    EXPECT_EQ(SlotText("Binding_Brake_2"), "-");
    Play(ControlsPanelScene::Click("Binding_Brake_1") + ControlsPanelScene::Key("Escape", 0.05));
    EXPECT_EQ(ActiveBindings().Get(RideAction::Brake, 0), SDLK_DOWN);
}

TEST_F(ControlsPanelTest, APadSlotWaitsForThePadAndGivesUpAfterAWhile) {
    Play(ControlsPanelScene::Click("Binding_Horn_4"));
    EXPECT_EQ(bindings().captureTitle->text, "Press a pad button or push a stick for Horn");
    Play(ControlsPanelScene::Key("J"));
    EXPECT_TRUE(bindings().capturing()) << "a keyboard key is not the pad's";
    Play(ControlsPanelScene::Key("Gamepad LeftShoulder"));
    EXPECT_EQ(ActiveBindings().Get(RideAction::Horn, 3),
              engine::GamepadKey(SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    EXPECT_EQ(SlotText("Binding_Horn_4"), "LeftShoulder");

    Play(ControlsPanelScene::Click("Binding_Pause_4"));
    scene.RunFrames(static_cast<int>(bindings().captureSeconds * 60.0f) + 5);
    EXPECT_FALSE(bindings().capturing());
    EXPECT_FALSE(PopupOpen());
}

TEST_F(ControlsPanelTest, TheSteeringColumnStoresWhatItShowsAndActsAtOnce) {
    ASSERT_EQ(steering().device().kind, controls::SteeringDevice::Keys);
    EXPECT_FALSE(engine::GameObject::Find("DeadZoneUp")
                     ->GetComponent<engine::ui::Selectable>()
                     ->interactable())
        << "keys have no dead zone";
    Play(ControlsPanelScene::Click("SensitivityUp") +
         ControlsPanelScene::Click("SensitivityUp", 0.02));
    EXPECT_FLOAT_EQ(keys::ControlsKeySensitivity.Get(), 1.2f);
    EXPECT_FLOAT_EQ(scene.input->tiltSettings().keySensitivity, 1.2f);
    EXPECT_EQ(steering().sensitivityValue->text, "1.20");

    Play(ControlsPanelScene::Click("SteeringDeviceNext"));
    EXPECT_EQ(steering().deviceLabel->text, "Mouse");
    Play(ControlsPanelScene::Click("DeadZoneUp"));
    EXPECT_FLOAT_EQ(keys::ControlsMouseDeadZone.Get(), 0.05f);
    EXPECT_FLOAT_EQ(scene.input->tiltSettings().mouse->deadZone, 0.05f);

    Play(ControlsPanelScene::Click("MouseSteering") +
         ControlsPanelScene::Click("CurveProgressive", 0.02) +
         ControlsPanelScene::Click("Rumble", 0.04));
    EXPECT_EQ(keys::DesktopMouseTilt.Get(), 1);
    EXPECT_TRUE(scene.input->tiltSettings().mouseTilt);
    EXPECT_EQ(keys::ControlsTiltCurve.Get(), 1);
    EXPECT_FALSE(steering().linearToggle->value()) << "one curve at a time";
    EXPECT_EQ(keys::ControlsRumble.Get(), 0);
}

TEST_F(ControlsPanelTest, APadPluggedInIsListedAndTunedByItsGuid) {
    testsupport::PadSubsystem pads;
    if (!pads.ok()) GTEST_SKIP() << "SDL's game controller subsystem does not start here";
    controls::InstallPadSteering(*scene.input);
    auto pad = std::make_unique<testsupport::VirtualPad>();
    testsupport::VirtualPad::Pump();
    scene.RunFrames(2);
    ASSERT_EQ(steering().devices().size(), 4u) << "keys, mouse, the pad, the sensor";
    Play(ControlsPanelScene::Click("SteeringDeviceNext") +
         ControlsPanelScene::Click("SteeringDeviceNext", 0.02));
    EXPECT_EQ(steering().deviceLabel->text, "Test Pad");
    Play(ControlsPanelScene::Click("DeadZoneDown"));
    EXPECT_FLOAT_EQ(keys::ControlsPadDeadZoneKey(pad->guid()).Get(), 0.15f);
    EXPECT_FLOAT_EQ(scene.input->gamepads().pads().front().steering->deadZone, 0.15f)
        << "the plugged-in pad steers with it at once";

    pad->Unplug();
    testsupport::VirtualPad::Pump();
    scene.RunFrames(2);
    EXPECT_EQ(steering().deviceLabel->text, "Keys") << "an unplugged pad hands over to the keys";
    EXPECT_EQ(steering().devices().size(), 3u);
}

TEST_F(ControlsPanelTest, SetStoresTheAngleTheSensorIsHeldAt) {
    Play(ControlsPanelScene::Click("SetNeutral"));
    EXPECT_FALSE(keys::ControlsSensorNeutralAngle.Exists()) << "nothing to read yet";
    EXPECT_EQ(steering().calibrationMessage->text, "No motion sensor reading");

    scene.input->SetSensorTilt(std::sin(18.0f * engine::math::kDegToRad));
    Play(ControlsPanelScene::Click("SetNeutral"));
    EXPECT_FLOAT_EQ(keys::ControlsSensorNeutralAngle.Get(), 18.0f);
    EXPECT_EQ(steering().neutralValue->text, "18\u00b0");
    EXPECT_FLOAT_EQ(scene.input->tiltSettings().calibration.neutralAngle, 18.0f);

    scene.input->SetSensorTilt(std::sin(20.0f * engine::math::kDegToRad));
    Play(ControlsPanelScene::Click("SetFullTilt"));
    EXPECT_FLOAT_EQ(keys::ControlsSensorFullTiltAngle.Get(), 60.0f) << "2 degrees is no lean";
    EXPECT_EQ(steering().calibrationMessage->text, "Tilt further from neutral for a full lean");
    scene.input->SetSensorTilt(std::sin(48.0f * engine::math::kDegToRad));
    Play(ControlsPanelScene::Click("SetFullTilt"));
    EXPECT_FLOAT_EQ(keys::ControlsSensorFullTiltAngle.Get(), 48.0f);
    EXPECT_EQ(steering().calibrationMessage->text, "");
}

}  // namespace
}  // namespace game::content
