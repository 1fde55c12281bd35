// Buttons under every pointer: script presses and clicks by object name, touches and the
// mouse at the button's position, what a disabled button or a hidden object does, and
// which widget a pointer hits when widgets overlap.

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/Label.h"

namespace engine::ui {
namespace {

class ButtonTest : public UiFixture {
  protected:
    ButtonTest() {
        sprite = MakeSprite("PlayButton", {100, 100}, {200, 80});  // centre 200, 140
        button = Watch(sprite->gameObject());
    }

    Button* Watch(GameObject& object) {
        auto* b = object.AddComponent<Button>();
        b->onClick = [this, &object] { clicks.push_back(object.name); };
        b->onPress = [this](bool pressed) { presses.push_back(pressed); };
        return b;
    }

    static SDL_Event MouseEvent(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    Sprite* sprite = nullptr;
    Button* button = nullptr;
    std::vector<std::string> clicks;
    std::vector<bool> presses;
};

TEST_F(ButtonTest, ScriptClickIsATapAndScriptPressHoldsUntilReleased) {
    Play(At(0, "\"click\": \"PlayButton\"") + At(0.1, "\"press\": \"PlayButton\", \"down\": true") +
         At(0.5, "\"press\": \"PlayButton\", \"down\": false"));
    RunFrame();
    EXPECT_EQ(clicks, std::vector<std::string>{"PlayButton"});
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    RunFrames(10);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(sprite->tint, button->pressedTint);
    RunFrames(30);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(presses, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonTest, TouchClicksOnlyWhenItLiftsOverTheButton) {
    struct Case {
        const char* name;
        glm::vec2 down, up;
        std::vector<bool> presses;
        size_t clicks;
    };
    const Case cases[] = {
        {"tap", {200, 140}, {205, 150}, {true, false}, 1},
        {"edge to edge", {100, 100}, {300, 180}, {true, false}, 1},
        {"slid off", {200, 140}, {500, 140}, {true, false}, 0},
        {"slid on", {500, 140}, {200, 140}, {}, 0},
    };
    for (const Case& c : cases) {
        clicks.clear();
        presses.clear();
        PlayTap(c.down, c.up);
        RunFrames(10);
        EXPECT_EQ(presses, c.presses) << c.name;
        EXPECT_EQ(clicks.size(), c.clicks) << c.name;
    }
}

TEST_F(ButtonTest, MouseHoversPressesAndClicks) {
    Input::HandleEvent(MouseEvent(SDL_MOUSEMOTION, 150, 120));
    RunFrame();
    EXPECT_EQ(sprite->tint, button->hoverTint);
    Input::HandleEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, 150, 120));
    RunFrame();
    EXPECT_EQ(sprite->tint, button->pressedTint);
    Input::HandleEvent(MouseEvent(SDL_MOUSEBUTTONUP, 150, 120));
    RunFrame();
    EXPECT_EQ(clicks.size(), 1u);
    Input::HandleEvent(MouseEvent(SDL_MOUSEMOTION, 600, 600));
    RunFrame();
    EXPECT_EQ(sprite->tint, glm::vec4(1.0f));
}

TEST_F(ButtonTest, DisabledButtonNeitherPressesNorClicks) {
    button->SetInteractable(false);
    LogCapture log;
    Play(At(0, "\"click\": \"PlayButton\"") + At(0.1, TouchFields("down", {200, 140})) +
         At(0.2, TouchFields("up", {200, 140})));
    RunFrames(20);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(sprite->tint, button->disabledTint);
    EXPECT_TRUE(
        log.Contains("ui: scripted input on \"PlayButton\" ignored: it is not interactable"));
}

TEST_F(ButtonTest, DisablingAHeldButtonEndsThePressWithoutAClick) {
    Play(At(0, TouchFields("down", {200, 140})) + At(0.2, TouchFields("up", {200, 140})));
    RunFrames(3);
    button->SetInteractable(false);
    RunFrames(20);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, TopmostWidgetTakesThePointerAndHiddenOnesAreNotHit) {
    Sprite* cover = MakeSprite("Cover", {150, 100}, {200, 80});  // drawn later, on top
    Watch(cover->gameObject());
    PlayTap({200, 140}, {200, 140});
    RunFrames(10);
    EXPECT_EQ(clicks, std::vector<std::string>{"Cover"});

    cover->gameObject().SetActive(false);
    clicks.clear();
    LogCapture log;
    Play(At(0, TouchFields("down", {200, 140})) + At(0.1, TouchFields("up", {200, 140})) +
         At(0.2, "\"click\": \"Cover\""));
    RunFrames(20);
    EXPECT_EQ(clicks, std::vector<std::string>{"PlayButton"});
    EXPECT_TRUE(log.Contains(
        "input script line 3: cannot click \"Cover\": no active object has that name"));
}

TEST_F(ButtonTest, ChildrenWithoutHandlersPassThePressUpAndBareSpritesBlock) {
    auto* caption = GameObject::Create("Caption", &sprite->transform())->AddComponent<Label>();
    caption->text = "PLAY";
    MakeSprite("Icon", {0, 0}, {40, 40}, &sprite->gameObject());  // 100..140 across and down
    MakeSprite("Glass", {0, 0}, {110, 110});  // over the button's top left corner
    RunFrame();
    struct Case {
        const char* name;
        glm::vec2 at;
        size_t clicks;
    };
    const Case cases[] = {
        {"caption", caption->rect().center(), 1},
        {"icon", {130, 130}, 1},
        {"glass", {105, 105}, 0},
    };
    for (const Case& c : cases) {
        clicks.clear();
        PlayTap(c.at, c.at);
        RunFrames(10);
        EXPECT_EQ(clicks.size(), c.clicks) << c.name;
    }
}

TEST_F(ButtonTest, ScriptOnAnObjectWithoutAWidgetIsReported) {
    MakeSprite("Backdrop", {0, 0}, {10, 10});
    LogCapture log;
    Play(At(0, "\"press\": \"Backdrop\", \"down\": true"));
    RunFrame();
    EXPECT_TRUE(log.Contains(
        "input script line 1: cannot press \"Backdrop\": the object has no widget that takes it"));
}

TEST_F(ButtonTest, SecondFingerOnAHeldButtonIsNoNewPress) {
    Play(At(0, TouchFields("down", {150, 140}, 1)) + At(0.1, TouchFields("down", {250, 140}, 2)) +
         At(0.2, TouchFields("up", {150, 140}, 1)) + At(0.3, TouchFields("up", {250, 140}, 2)));
    RunFrames(15);
    EXPECT_EQ(presses, std::vector<bool>{true});
    EXPECT_TRUE(button->pressed());
    RunFrames(10);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks.size(), 2u);  // each finger lifted over it
}

TEST_F(ButtonTest, ButtonScaleShrinksWhileHeldAndRestsWhenSwitchedOff) {
    sprite->scale = 2.0f;
    auto* effect = sprite->gameObject().AddComponent<ButtonScale>();
    effect->pressedScale = 0.5f;
    Play(At(0, "\"press\": \"PlayButton\", \"down\": true") +
         At(0.5, "\"press\": \"PlayButton\", \"down\": false") +
         At(1.0, "\"press\": \"PlayButton\", \"down\": true"));
    RunFrames(20);
    EXPECT_FLOAT_EQ(sprite->scale, 1.0f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(sprite->scale, 2.0f);
    RunFrames(22);  // held again
    EXPECT_LT(sprite->scale, 2.0f);
    effect->SetEnabled(false);
    EXPECT_FLOAT_EQ(sprite->scale, 2.0f);
}

}  // namespace
}  // namespace engine::ui
