// The control settings between the store and the running input: the desktop's first keys keep
// working, every change reaches the input at once, and the motion sensor's calibration is
// stored and applied (its neutral angle rides upright).

#include "game/controls/ControlSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BindingsGuard.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformInput.h"
#include "game/controls/ControlBindings.h"
#include "game/core/SettingsKeys.h"
#include "tests/support/HeadlessGame.h"

namespace game::controls {
namespace {

class ControlSettingsTest : public testing::Test {
  protected:
    void Press(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        engine::Input::HandleEvent(event);
    }
    void RunFrames(int count) { game.engine.RunFrames(count); }
    const engine::TiltSettings& tilt() const { return game.input->tiltSettings(); }

    BindingsGuard guard;
    testsupport::HeadlessGame game;
};

TEST_F(ControlSettingsTest, TheDesktopsFirstKeysKeepWorkingAsEveryStickAndMousesDefault) {
    keys::DesktopTiltSensitivity.Set(2.0f);
    keys::DesktopTiltDeadZone.Set(0.5f);
    keys::DesktopMouseTilt.Set(1);
    const engine::TiltSettings loaded = LoadControls();
    EXPECT_EQ(loaded.sensitivity, 2.0f);
    EXPECT_EQ(loaded.deadZone, 0.5f);
    EXPECT_TRUE(loaded.mouseTilt);
    EXPECT_EQ(loaded.mouse->sensitivity, 2.0f);
    const engine::DeviceSteering pad = StoredSteering(SteeringDevice::Pad, "0300c0ffee");
    EXPECT_EQ(pad.sensitivity, 2.0f);
    EXPECT_EQ(pad.deadZone, 0.5f);

    keys::ControlsPadSensitivityKey("0300c0ffee").Set(0.75f);
    EXPECT_EQ(StoredSteering(SteeringDevice::Pad, "0300c0ffee").sensitivity, 0.75f)
        << "a pad's own value wins";
    EXPECT_EQ(StoredSteering(SteeringDevice::Pad, "03001234").sensitivity, 2.0f)
        << "another pad keeps the default";
}

TEST_F(ControlSettingsTest, AValueOutOfRangeIsLoggedAndTheDefaultUsed) {
    keys::ControlsMouseDeadZone.Set(3.0f);
    keys::ControlsSensorNeutralAngle.Set(120.0f);
    engine::LogCapture log;
    const engine::TiltSettings loaded = LoadControls();
    EXPECT_EQ(loaded.mouse->deadZone, 0.0f);
    EXPECT_EQ(loaded.calibration.neutralAngle, 0.0f);
    EXPECT_TRUE(
        log.Contains("Setting \"ControlsMouseDeadZone\" is 3.000000, outside 0.000000 to "
                     "1.000000; using 0.000000"));
    EXPECT_TRUE(
        log.Contains("Setting \"ControlsSensorNeutralAngle\" is 120.000000, outside "
                     "-90.000000 to 90.000000; using 0.000000"));
}

TEST_F(ControlSettingsTest, EveryChangeIsStoredAndReachesTheInputAtOnce) {
    StoreSteering(SteeringDevice::Mouse, {0.5f, 0.1f});
    EXPECT_EQ(keys::ControlsMouseSensitivity.Get(), 0.5f);
    EXPECT_EQ(tilt().mouse->sensitivity, 0.5f);
    EXPECT_EQ(tilt().mouse->deadZone, 0.1f);

    StoreSteering(SteeringDevice::Keys, {3.0f, 0.0f});
    EXPECT_EQ(tilt().keySensitivity, 3.0f);
    StoreOption(keys::ControlsTiltCurve, 1);
    EXPECT_EQ(tilt().curve, engine::TiltCurve::Progressive);
    StoreOption(keys::ControlsInvertSteering, 1);
    EXPECT_TRUE(tilt().invert);
    StoreOption(keys::DesktopMouseTilt, 1);
    EXPECT_TRUE(tilt().mouseTilt);
    StoreOption(keys::ControlsSensorSteering, 1);
    EXPECT_TRUE(tilt().sensorSteering);
}

TEST_F(ControlSettingsTest, RebindingASteeringSideSteersWithTheNewKeyOnly) {
    ASSERT_EQ(ActiveBindings().Bind(RideAction::SteerLeft, 0, SDLK_j),
              ControlBindings::BindResult::Bound);
    StoreBinding(RideAction::SteerLeft, 0);
    EXPECT_EQ(keys::ControlsBindingKey("SteerLeft", 1).Get(), "J");

    Press(SDLK_LEFT, true);
    RunFrames(30);
    EXPECT_EQ(engine::Input::acceleration().x, 0.0f) << "Left no longer steers";
    Press(SDLK_LEFT, false);
    Press(SDLK_j, true);
    RunFrames(30);
    EXPECT_EQ(engine::Input::acceleration().x, -1.0f);
}

TEST_F(ControlSettingsTest, TheCalibrationsNeutralAngleRidesUpright) {
    const auto reading = [](float degrees) { return std::sin(degrees * engine::math::kDegToRad); };
    StoreOption(keys::ControlsSensorSteering, 1);
    ASSERT_TRUE(StoreCalibration(25.0f, 55.0f));
    EXPECT_EQ(keys::ControlsSensorNeutralAngle.Get(), 25.0f);
    EXPECT_EQ(keys::ControlsSensorFullTiltAngle.Get(), 55.0f);

    struct Held {
        float degrees, expected;
    };
    for (const Held held :
         {Held{25.0f, 0.0f}, Held{40.0f, 0.5f}, Held{-5.0f, -1.0f}, Held{0.0f, -25.0f / 30.0f}}) {
        game.input->SetSensorTilt(reading(held.degrees));
        RunFrames(1);
        EXPECT_NEAR(engine::Input::acceleration().x, held.expected, 1e-3f) << held.degrees;
    }

    EXPECT_FALSE(StoreCalibration(25.0f, 27.0f)) << "too close to steer by";
    EXPECT_EQ(keys::ControlsSensorFullTiltAngle.Get(), 55.0f);
    EXPECT_EQ(LoadControls().calibration.fullTiltAngle, 55.0f);
}

TEST_F(ControlSettingsTest, ASensorDoesNotSteerADesktopUntilTurnedOn) {
    EXPECT_EQ(LoadControls().sensorSteering, engine::kSensorSteersByDefault);
    game.input->SetTiltSettings(LoadControls());
    game.input->SetSensorTilt(0.5f);
    RunFrames(1);
    if (!engine::kSensorSteersByDefault) {
        EXPECT_EQ(engine::Input::acceleration().x, 0.0f);
    }
}

}  // namespace
}  // namespace game::controls
