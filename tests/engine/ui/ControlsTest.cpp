// Toggles and sliders driven by clicks and touches: radio groups, the checkmark, and a
// slider's value following the finger across it.

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

using ControlsTest = UiFixture;

TEST_F(ControlsTest, ToggleFlipsAndRadioGroupsKeepOneOn) {
    std::vector<std::string> changes;
    auto makeToggle = [&](const std::string& name, int group) {
        Sprite* box = MakeSprite(name, {0, 0}, {10, 10});
        auto* toggle = box->gameObject().AddComponent<Toggle>();
        toggle->group = group;
        toggle->onChange = [&changes, name](bool on) {
            changes.push_back(name + (on ? " on" : " off"));
        };
        return toggle;
    };
    Toggle* sound = makeToggle("Sound", 0);
    Toggle* tilt = makeToggle("TiltControl", 1);
    Toggle* buttons = makeToggle("ButtonControl", 1);
    GameObject* check = GameObject::Create("SoundCheck", &sound->transform());
    sound->checkmark = check;
    RunFrame();
    EXPECT_FALSE(check->activeSelf());

    Play(At(0, "\"click\": \"Sound\"") + At(0, "\"click\": \"TiltControl\"") +
         At(0.1, "\"click\": \"ButtonControl\"") + At(0.2, "\"click\": \"ButtonControl\"") +
         At(0.3, "\"click\": \"Sound\""));
    RunFrames(30);
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound on", "TiltControl on", "TiltControl off",
                                                 "ButtonControl on", "Sound off"}));
    EXPECT_FALSE(tilt->value());
    EXPECT_TRUE(buttons->value());
    EXPECT_FALSE(check->activeSelf());
    sound->SetValue(true);
    EXPECT_TRUE(check->activeSelf());
}

TEST_F(ControlsTest, SliderFollowsTheFingerAcrossItsWidth) {
    Sprite* track = MakeSprite("MusicVolume", {100, 300}, {400, 40});
    auto* slider = track->gameObject().AddComponent<Slider>();
    Sprite* fill = MakeSprite("Fill", {0, 0}, {400, 40}, &track->gameObject());
    fill->raycastTarget = false;
    Sprite* thumb = MakeSprite("Thumb", {0, 0}, {20, 40}, &track->gameObject());
    thumb->anchor = Anchor::Left;
    thumb->pivot = glm::vec2(0.5f);
    slider->fill = fill;
    slider->thumb = thumb;
    std::vector<float> values;
    slider->onChange = [&](float v) { values.push_back(v); };

    Play(At(0, TouchFields("down", {200, 320})) + At(0.05, TouchFields("move", {400, 320})) +
         At(0.1, TouchFields("move", {900, 320})) + At(0.15, TouchFields("up", {900, 320})));
    RunFrames(2);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(thumb->position.x, 100.0f);
    RunFrames(10);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));  // clamped past the end
    EXPECT_FLOAT_EQ(thumb->position.x, 400.0f);
}

TEST_F(ControlsTest, AVerticalSliderRunsFromTheTopDown) {
    Sprite* track = MakeSprite("ScrollBar", {600, 100}, {30, 400});
    auto* bar = track->gameObject().AddComponent<Slider>();
    bar->vertical = true;
    Sprite* thumb = MakeSprite("Thumb", {0, 0}, {30, 30}, &track->gameObject());
    thumb->anchor = Anchor::Top;
    bar->thumb = thumb;

    Play(At(0, TouchFields("down", {615, 200})) + At(0.05, TouchFields("move", {500, 400})) +
         At(0.1, TouchFields("up", {500, 400})));
    RunFrames(2);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f) << "a quarter of the way down";
    RunFrames(4);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f) << "sideways drift does not matter";
    EXPECT_FLOAT_EQ(thumb->position.y, 300.0f);
    EXPECT_FLOAT_EQ(thumb->position.x, 0.0f);
}

}  // namespace
}  // namespace engine::ui
