// The input system in the frame loop: platform events and script lines reach `Input` at
// the right frame, the script's tilt overrides the emulated one, and presses and clicks go
// to the widget hook or are reported when nothing takes them.

#include "engine/input/PlatformInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

TEST(PlatformInputCurrentTest, IsTheEnginesInputOnlyWhenThatIsThePlatformsOwn) {
    EXPECT_EQ(PlatformInput::Current(), nullptr) << "no engine";
    Engine engine;
    EXPECT_EQ(PlatformInput::Current(), nullptr) << "the engine's input of its own";
    auto owned = std::make_unique<PlatformInput>();
    PlatformInput* input = owned.get();
    engine.SetInput(std::move(owned));
    EXPECT_EQ(PlatformInput::Current(), input);
    engine.SetInput(nullptr);
    EXPECT_EQ(PlatformInput::Current(), nullptr);
}

class PlatformInputTest : public testing::Test {
  protected:
    PlatformInputTest() {
        auto owned = std::make_unique<PlatformInput>();
        input = owned.get();
        engine.SetInput(std::move(owned));
    }

    void Play(const std::string& text) {
        const InputScript script = InputScript::Parse(text);
        ASSERT_TRUE(script.ok()) << script.error();
        input->PlayScript(script);
    }

    static SDL_Event KeyEvent(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    Engine engine;
    PlatformInput* input = nullptr;
};

TEST(ScriptTimingTest, LineAppliesAtTheFirstFrameWhoseUnscaledTimeReachesIt) {
    struct Case {
        double t;
        float timeScale;
        int expectedFrame;  ///< at 60 frames a second, frame 1 ends at 1/60 s
    };
    const Case cases[] = {
        {0.0, 1.0f, 1}, {0.5, 1.0f, 30}, {0.51, 1.0f, 31}, {1.5, 1.0f, 90}, {1.5, 0.0f, 90}};
    for (const Case& c : cases) {
        Engine local;
        local.SetInput(std::make_unique<PlatformInput>());
        Time::SetTimeScale(c.timeScale);
        PlatformInput::Current()->PlayScript(InputScript::Parse(
            "{\"t\": " + std::to_string(c.t) + ", \"key\": \"Up\", \"down\": true}"));
        int pressedAt = 0;
        for (int frame = 1; frame <= 100 && pressedAt == 0; ++frame) {
            local.RunFrame(1.0f / 60.0f);
            if (Input::GetKeyDown("Up")) pressedAt = frame;
        }
        EXPECT_EQ(pressedAt, c.expectedFrame) << "t " << c.t << " time scale " << c.timeScale;
    }
}

TEST_F(PlatformInputTest, KeyEventsCountFromTheNextFrameAndRepeatsAreNoPresses) {
    Input::HandleEvent(KeyEvent(SDLK_ESCAPE, true));
    EXPECT_FALSE(Input::GetKey("Escape"));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("escape"));
    Input::HandleEvent(KeyEvent(SDLK_ESCAPE, true, true));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    Input::HandleEvent(KeyEvent(SDLK_ESCAPE, false));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::GetKey("Escape"));
}

TEST_F(PlatformInputTest, HeldKeysTiltAndScriptedTiltOverridesUntilReleased) {
    TiltSettings settings;
    settings.keyRate = 3.0f;
    input->SetTiltSettings(settings);
    Play("{\"t\": 0.5, \"tilt\": -0.25}\n{\"t\": 1, \"tilt\": null}\n");
    Input::HandleEvent(KeyEvent(SDLK_d, true));
    engine.RunFrames(6);  // 0.1 s of D
    EXPECT_NEAR(Input::acceleration().x, 0.3f, 1e-4f);
    engine.RunFrames(24);  // 0.5 s: the script takes over
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.25f);
    engine.RunFrames(30);  // 1 s: back to the keys, ramped to full lean meanwhile
    EXPECT_FLOAT_EQ(Input::acceleration().x, 1.0f);
    EXPECT_FLOAT_EQ(Input::acceleration().z, 0.0f);
}

TEST_F(PlatformInputTest, HeldTiltOverridesScriptAndKeysUntilHandedBack) {
    Play("{\"t\": 0, \"tilt\": -0.25}\n");
    input->SetHeldTilt(0.7f);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.7f);
    input->SetHeldTilt(std::nullopt);
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.25f);

    Play("{\"t\": 0, \"tilt\": null}\n");
    Input::HandleEvent(KeyEvent(SDLK_a, true));
    input->SetHeldTilt(-0.1f);
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.1f);
    input->SetHeldTilt(std::nullopt);
    EXPECT_FLOAT_EQ(Input::acceleration().x, -1.0f);
}

TEST_F(PlatformInputTest, ASensorReadingSteersThroughItsCalibrationAndAScriptOverridesIt) {
    TiltSettings settings = input->tiltSettings();
    settings.sensorSteering = true;
    input->SetTiltSettings(settings);
    input->SetSensorTilt(0.4f);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Input::acceleration().x, settings.calibration.Apply(0.4f));

    Input::HandleEvent(KeyEvent(SDLK_LEFT, true));
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(Input::acceleration().x, -1.0f) << "the keys take the steering";
    Input::HandleEvent(KeyEvent(SDLK_LEFT, false));
    engine.RunFrames(60);
    input->SetSensorTilt(-0.5f);  // tilted the other way on purpose: the sensor takes it back
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Input::acceleration().x, settings.calibration.Apply(-0.5f));

    Play("{\"t\": 0, \"tilt\": -0.25}\n");
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.25f);
}

TEST_F(PlatformInputTest, FingersArriveInWindowPixelsAndTheMouseIsTakenOnce) {
    input->SetWindowSize({1000, 500});
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    Input::HandleEvent(finger);
    SDL_Event fakeMouse{};  // SDL's mouse copy of that finger
    fakeMouse.type = SDL_MOUSEBUTTONDOWN;
    fakeMouse.button.which = SDL_TOUCH_MOUSEID;
    fakeMouse.button.button = SDL_BUTTON_LEFT;
    Input::HandleEvent(fakeMouse);
    engine.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(250, 250));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(PlatformInputTest, FingerAtNoNumberIsDropped) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = std::numeric_limits<float>::quiet_NaN();
    finger.tfinger.y = 0.5f;
    Input::HandleEvent(finger);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PlatformInputTest, ScriptTouchesAreTouches) {
    Play(
        "{\"t\": 0, \"touch\": \"down\", \"x\": 640, \"y\": 360, \"finger\": 4}\n"
        "{\"t\": 0, \"touch\": \"up\", \"x\": 650, \"y\": 360, \"finger\": 4}\n");
    engine.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(640, 360));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(PlatformInputTest, PressesAndClicksGoToTheWidgetHookOrAreReported) {
    Play(
        "{\"t\": 0, \"press\": \"Throttle\", \"down\": true}\n"
        "{\"t\": 0.1, \"press\": \"Throttle\", \"down\": false}\n"
        "{\"t\": 0.2, \"click\": \"Gone\"}\n"
        "{\"t\": 0.2, \"click\": \"Sign\"}\n");
    std::vector<std::string> calls;
    input->scriptPlayer()->SetWidgetHook([&](std::string_view object, WidgetAction action) {
        calls.push_back(std::string(object) + ":" + std::to_string(static_cast<int>(action)));
        if (object == "Gone") return WidgetActionResult::NoObject;
        if (object == "Sign") return WidgetActionResult::NoWidget;
        return WidgetActionResult::Done;
    });
    LogCapture log;
    engine.RunFrames(13);
    EXPECT_EQ(calls, (std::vector<std::string>{"Throttle:0", "Throttle:1", "Gone:2", "Sign:2"}));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "input script line 3: cannot click \"Gone\": no active object has that name",
                  "input script line 4: cannot click \"Sign\": the object has no widget that "
                  "takes it"}));
    EXPECT_TRUE(input->scriptPlayer()->finished());
}

TEST_F(PlatformInputTest, ClickWithoutAWidgetToolkitIsReported) {
    Play("{\"t\": 0, \"click\": \"PauseButton\"}\n");
    LogCapture log;
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("input script line 1: no widget toolkit to click \"PauseButton\""));
}

TEST_F(PlatformInputTest, GamepadButtonsAreKeysByNameForEveryPad) {
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input->HandleEvent(press);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyDown("Gamepad A"));
    EXPECT_TRUE(Input::GetKey("gamepad a")) << "letter case does not matter";
    EXPECT_FALSE(Input::GetKey("Gamepad B"));
    EXPECT_FALSE(Input::GetKey("A")) << "the pad's A is not the keyboard's";

    SDL_Event release = press;
    release.type = SDL_CONTROLLERBUTTONUP;
    input->HandleEvent(release);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyUp("Gamepad A"));

    Play("{\"t\": 0, \"key\": \"Gamepad DPDown\", \"down\": true}");
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKey("Gamepad DPDown")) << "scripts press pad buttons too";
    EXPECT_FALSE(Input::GetKey("Gamepad Nothing"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(PlatformInputTest, AMotionSensorSteersThroughItsCalibrationOnlyWhileTurnedOn) {
    TiltSettings settings;
    settings.sensorSteering = false;
    settings.calibration = {20.0f, 50.0f};
    input->SetTiltSettings(settings);
    input->SetSensorTilt(std::sin(35.0f * 0.017453292f));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Input::acceleration().x, 0.0f) << "off: a laptop lying tilted does not steer";

    settings.sensorSteering = true;
    input->SetTiltSettings(settings);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(Input::acceleration().x, 0.5f, 1e-3f) << "half way from neutral to full tilt";
    input->SetSensorTilt(std::sin(20.0f * 0.017453292f));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(Input::acceleration().x, 0.0f, 1e-3f) << "the neutral angle rides upright";
    input->SetSensorTilt(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(*input->sensorReading(), std::sin(20.0f * 0.017453292f), 1e-6f)
        << "a reading that is no number is dropped";
}

}  // namespace
}  // namespace engine
