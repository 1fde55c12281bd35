// The in-game HUD on a phone held in landscape, from a 4:3 tablet to a 19.5:9 phone: every
// control is a large target inside the screen, none covers another, each sits where the
// thumb expects it, and the mouse works the ride buttons as a finger does. What the small
// buttons leave in view of the ride is RideViewLayoutTest's.

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformInput.h"
#include "engine/render/Canvas.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/content/hud/GameHud.h"
#include "game/hud/GameUIController.h"
#include "game/ride/PlayerControls.h"

namespace game::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLargeTarget = 100.0f;  ///< virtual pixels of 720: about 1.4 cm on a phone

class GameHudTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    GameHudTest() : HeadlessGame({.physics = false, .audio = false}) {
        // The ride buttons talk to the rider; its own ride logic stays switched off here.
        rider = engine::GameObject::Create("Player")->AddComponent<PlayerControls>();
        rider->SetEnabled(false);
        hud = BuildGameHud();
    }
    ~GameHudTest() override {
        engine::render::Canvas::Current().SetVirtualSize({1280.0f, 720.0f});
        engine::render::Canvas::Current().SetWindowSize({1280.0f, 720.0f});
    }

    void LayOut(float width) {
        engine::render::Canvas::Current().SetVirtualSize({width, 720.0f});
        engine::render::Canvas::Current().SetWindowSize({width, 720.0f});
        engine.RunFrame(kFrame);
    }

    engine::ui::Rect RectOf(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<engine::ui::Widget>()->rect() : engine::ui::Rect{};
    }

    static bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    static SDL_Event Mouse(Uint32 type, glm::vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        return e;
    }

    PlayerControls* rider = nullptr;
    GameHud hud;
};

TEST_F(GameHudTest, ControlsAreLargeSeparateAndWhereTheThumbsAre) {
    const std::vector<const char*> controls{kPauseButtonName, kBrakeButtonName, kThrottleButtonName,
                                            kHornButtonName, kWheelieButtonName};
    for (float width : {960.0f, 1280.0f, 1560.0f}) {
        SCOPED_TRACE("canvas " + std::to_string(static_cast<int>(width)) + " x 720");
        LayOut(width);
        std::vector<engine::ui::Rect> rects;
        for (const char* name : controls) {
            const engine::ui::Rect r = RectOf(name);
            EXPECT_GE(r.size().x, kLargeTarget) << name;
            EXPECT_GE(r.size().y, kLargeTarget) << name;
            EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= width && r.max.y <= 720.0f)
                << name << " is off the screen";
            rects.push_back(r);
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j]))
                    << controls[i] << " overlaps " << controls[j];

        const glm::vec2 middle{width * 0.5f, 360.0f};
        EXPECT_LT(RectOf(kPauseButtonName).max.x, middle.x);
        EXPECT_LT(RectOf(kPauseButtonName).max.y, middle.y);
        EXPECT_LT(RectOf(kBrakeButtonName).max.x, middle.x);
        EXPECT_GT(RectOf(kBrakeButtonName).min.y, middle.y);
        EXPECT_GT(RectOf(kThrottleButtonName).min.x, middle.x);
        EXPECT_GT(RectOf(kThrottleButtonName).min.y, middle.y);
        // The horn beside the brake and the wheelie beside the throttle, along the bottom.
        const engine::ui::Rect horn = RectOf(kHornButtonName);
        const engine::ui::Rect wheelie = RectOf(kWheelieButtonName);
        EXPECT_GT(horn.min.x, RectOf(kBrakeButtonName).max.x);
        EXPECT_LT(horn.max.x, middle.x);
        EXPECT_LT(wheelie.max.x, RectOf(kThrottleButtonName).min.x);
        EXPECT_GT(wheelie.min.x, middle.x);
        for (const engine::ui::Rect& small : {horn, wheelie})
            EXPECT_GT(small.min.y, RectOf(kThrottleButtonName).min.y);
        // The score's widgets and the drift warning stay clear of every control, and the
        // warning clear of the score's widgets.
        const std::vector<const char*> readouts{"SpeedLbl", "PlayerScoreGUI", "DistanceUILbl"};
        hud.controller->brakesDriftDangeurIcon->SetActive(true);
        LayOut(width);
        const engine::ui::Rect warning = RectOf("BrakesDriftDangeurIcon");
        for (const char* control : controls) {
            EXPECT_FALSE(Overlap(warning, RectOf(control))) << "the warning under " << control;
            for (const char* readout : readouts)
                EXPECT_FALSE(Overlap(RectOf(readout), RectOf(control)))
                    << readout << " under " << control;
        }
        for (const char* readout : readouts)
            EXPECT_FALSE(Overlap(warning, RectOf(readout))) << "the warning over " << readout;
        hud.controller->brakesDriftDangeurIcon->SetActive(false);
    }
}

TEST_F(GameHudTest, MouseHoldsThrottleAndBrakeLikeAFinger) {
    LayOut(1280.0f);
    struct Case {
        const char* button;
        bool PlayerControls::*held;
    };
    for (const Case& c : {Case{kThrottleButtonName, &PlayerControls::accelerBtnPressed},
                          Case{kBrakeButtonName, &PlayerControls::accelerBtnReleased}}) {
        SCOPED_TRACE(c.button);
        const glm::vec2 centre = RectOf(c.button).center();
        engine::Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, centre));
        engine.RunFrames(3, kFrame);
        EXPECT_TRUE(rider->*c.held);
        engine::Input::HandleEvent(Mouse(SDL_MOUSEBUTTONUP, centre));
        engine.RunFrame(kFrame);
        EXPECT_FALSE(rider->*c.held);
    }
}

TEST_F(GameHudTest, HudHandsTheRiderItsDriftWarningAndWheelieCharge) {
    ASSERT_NE(hud.controller->brakesDriftDangeurIcon, nullptr);
    EXPECT_FALSE(hud.controller->brakesDriftDangeurIcon->activeSelf()) << "shown only in a drift";
    ASSERT_NE(hud.controller->rearUpBtn_Sprite, nullptr);
    EXPECT_TRUE(hud.controller->rearUpBtn_Sprite->transform().IsChildOf(hud.rearUpBtn->transform()))
        << "hiding the wheelie button hides its charge";
    EXPECT_EQ(hud.root->name, "GUI_CONTROLLER");
}

}  // namespace
}  // namespace game::content
