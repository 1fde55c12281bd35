// The keyboard's and the gamepad's focus: where it starts, how the arrows and the d-pad move
// it, what Return presses, which controls it skips, and which of two open panels has it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/GamepadKeys.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/UiPass.h"

namespace engine::ui {
namespace {

class FocusNavigatorTest : public UiFixture {
  public:
    // Open to the table of changes below.
    using UiFixture::root;
    using UiFixture::RunFrame;

    /// A page of buttons in a grid: a row A B C at y 100, and D under A at y 300.
    FocusNavigatorTest() {
        page = GameObject::Create("Page", &root->transform());
        page->AddComponent<Widget>()->anchor = Anchor::Stretch;
        for (const auto& [name, at] : std::vector<std::pair<std::string, glm::vec2>>{
                 {"A", {100, 100}}, {"B", {400, 100}}, {"C", {700, 100}}, {"D", {100, 300}}})
            Add(name, at, page);
        scope = page->AddComponent<FocusScope>();
    }

    Button* Add(const std::string& name, glm::vec2 at, GameObject* parent) {
        auto* button = MakeSprite(name, at, {200, 80}, parent)->gameObject().AddComponent<Button>();
        button->onClick = [this, name] { clicks.push_back(name); };
        return button;
    }

    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        input->HandleEvent(e);
        e.type = SDL_KEYUP;
        input->HandleEvent(e);
        RunFrames(2);
    }

    Button* Control(const std::string& name) const {
        return page->transform().Find(name)->gameObject().GetComponent<Button>();
    }

    std::string Focused() const {
        const Selectable* focused = UiPass::Get().focused();
        return focused ? focused->gameObject().name : "";
    }

    GameObject* page = nullptr;
    FocusScope* scope = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest, StartsOnTheFirstControlAndFollowsRowsAndColumns) {
    RunFrame();
    EXPECT_EQ(Focused(), "A");
    const std::vector<std::pair<SDL_Keycode, std::string>> steps{
        {SDLK_RIGHT, "B"}, {SDLK_RIGHT, "C"}, {SDLK_RIGHT, "C"}, {SDLK_DOWN, "D"},
        {SDLK_UP, "A"},    {SDLK_LEFT, "A"},  {SDLK_DOWN, "D"}};
    for (const auto& [key, expected] : steps) {
        Key(key);
        EXPECT_EQ(Focused(), expected) << SDL_GetKeyName(key);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusNavigatorTest, ReturnSpaceAndThePadsAPressTheFocusedControlOnce) {
    scope->firstSelected =
        page->transform().Find("B") ? &page->transform().Find("B")->gameObject() : nullptr;
    RunFrame();
    EXPECT_EQ(Focused(), "B");
    Key(SDLK_RETURN);
    Key(SDLK_SPACE);
    Key(GamepadKey(SDL_CONTROLLER_BUTTON_A));
    Key(GamepadKey(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    Key(SDLK_KP_ENTER);
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B", "B", "C"}));
}

TEST_F(FocusNavigatorTest, SkipsHiddenDisabledAndNonNavigableControls) {
    page->transform().Find("B")->gameObject().GetComponent<Button>()->SetInteractable(false);
    page->transform().Find("C")->gameObject().GetComponent<Button>()->navigable = false;
    RunFrame();
    Key(SDLK_RIGHT);
    EXPECT_EQ(Focused(), "A") << "nothing reachable to the right";
    page->transform().Find("A")->gameObject().SetActive(false);
    RunFrame();
    EXPECT_EQ(Focused(), "D") << "a focused control that goes leaves the focus to the first";
}

TEST_F(FocusNavigatorTest, APopupOverThePageLeadsUntilItCloses) {
    GameObject* popup = GameObject::Create("Popup", &root->transform());
    popup->AddComponent<Widget>()->anchor = Anchor::Stretch;
    Add("Yes", {300, 500}, popup);
    Add("No", {600, 500}, popup);
    popup->SetActive(false);
    RunFrame();
    Key(SDLK_RIGHT);
    EXPECT_EQ(Focused(), "B");

    popup->AddComponent<FocusScope>();
    popup->SetActive(true);
    RunFrame();
    EXPECT_EQ(Focused(), "Yes");
    Key(SDLK_RIGHT);
    Key(SDLK_RETURN);
    EXPECT_EQ(clicks, std::vector<std::string>{"No"});

    popup->SetActive(false);
    RunFrame();
    EXPECT_EQ(Focused(), "A") << "the page takes the focus back from its first control";
}

TEST_F(FocusNavigatorTest, WithoutAnOpenScopeTheKeysAreLeftAloneAndNoMarkIsDrawn) {
    page->SetActive(false);
    RunFrame();
    Key(SDLK_RETURN);
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(clicks.empty());

    page->SetActive(true);
    RunFrame();
    const auto rects = [] {
        int n = 0;
        for (const render::CanvasCommand& c : render::Canvas::Current().commands())
            if (c.kind == render::CanvasCommand::Kind::Rect &&
                c.rect.color == glm::vec4(1.0f, 0.86f, 0.2f, 1.0f))
                ++n;
        return n;
    };
    EXPECT_EQ(rects(), 4) << "the focus mark's four edges";
}

// The layout keeps its list of controls from frame to frame while the trees keep their shape:
// every change below, made between two frames, must reach the focus by the next one.
struct ControlChange {
    const char* name;
    std::function<void(FocusNavigatorTest&)> change;  ///< made while A has the focus
    /// Keys pressed after the change (0: only a frame) and the control focused after each.
    std::vector<std::pair<SDL_Keycode, std::string>> steps;
};

class FocusNavigatorChangeTest : public FocusNavigatorTest,
                                 public testing::WithParamInterface<ControlChange> {};

TEST_P(FocusNavigatorChangeTest, TheFocusFollows) {
    RunFrame();
    ASSERT_EQ(Focused(), "A");
    GetParam().change(*this);
    for (const auto& [key, expected] : GetParam().steps) {
        if (key)
            Key(key);
        else
            RunFrame();
        EXPECT_EQ(Focused(), expected) << (key ? SDL_GetKeyName(key) : "a frame");
    }
}

INSTANTIATE_TEST_SUITE_P(
    BetweenFrames, FocusNavigatorChangeTest,
    testing::Values(ControlChange{"ControlDisabledThenEnabled",
                                  [](FocusNavigatorTest& t) {
                                      t.Control("A")->SetEnabled(false);
                                      t.RunFrame();
                                      t.Control("A")->SetEnabled(true);
                                  },
                                  {{0, "B"}, {SDLK_LEFT, "A"}}},
                    ControlChange{
                        "ObjectDestroyed",
                        [](FocusNavigatorTest& t) { Destroy(&t.Control("A")->gameObject()); },
                        // It goes at the frame's end, and the focus with it; the next frame
                        // moves the focus on.
                        {{0, ""}, {0, "B"}, {SDLK_RIGHT, "C"}, {SDLK_LEFT, "B"}}},
                    ControlChange{"ControlDestroyed",
                                  [](FocusNavigatorTest& t) { Destroy(t.Control("B")); },
                                  {{SDLK_RIGHT, "C"}}},
                    ControlChange{"ControlAdded",
                                  [](FocusNavigatorTest& t) {
                                      t.Add("E", {400, 300}, t.page);
                                  },
                                  {{SDLK_DOWN, "D"}, {SDLK_RIGHT, "E"}}},
                    // Out of the page it is out of the scope; back in, it comes last in layout
                    // order, so a scope opened again starts on B.
                    ControlChange{"MovedOutOfThePageAndBack",
                                  [](FocusNavigatorTest& t) {
                                      GameObject& a = t.Control("A")->gameObject();
                                      a.transform().SetParent(&t.root->transform(), false);
                                      t.RunFrame();
                                      EXPECT_EQ(t.Focused(), "B");
                                      a.transform().SetParent(&t.page->transform(), false);
                                      t.page->SetActive(false);
                                      t.RunFrame();
                                      t.page->SetActive(true);
                                  },
                                  {{0, "B"}, {SDLK_LEFT, "A"}}}),
    [](const testing::TestParamInfo<ControlChange>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::ui
