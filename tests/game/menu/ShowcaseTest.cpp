// The menu's showcase and decorations: the camera's idle turn, a swipe's spin and its cap,
// touches ignored off the showcase pages; the two crack overlays always differ; the bottom
// bar's fit to the screen; the scroll bar's dressing; the clickable addresses in a label.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlatformInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "game/menu/BotPanelWidthCorrector.h"
#include "game/menu/CameraRotationController.h"
#include "game/menu/ClickableLink.h"
#include "game/menu/MainMenuBrockenScreen.h"
#include "game/menu/MainMenuUIController.h"
#include "game/menu/ScrollBarForeground2.h"
#include "game/menu/TextScroller.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class HeadlessMenu : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    HeadlessMenu() : HeadlessGame({.input = true, .physics = false, .audio = false}) {}

    void RunFrames(int frames) { engine.RunFrames(frames, kFrame); }
    /// Script lines from now on: each {dt, fields}.
    void Play(const std::vector<std::pair<double, std::string>>& lines) {
        std::string text;
        const double now = engine::Time::unscaledTime();
        for (const auto& [dt, fields] : lines)
            text += "{\"t\": " + std::to_string(now + dt) + ", " + fields + "}\n";
        const engine::InputScript script = engine::InputScript::Parse(text);
        ASSERT_TRUE(script.ok()) << script.error();
        input->PlayScript(script);
    }
    static std::string Touch(const char* edge, float x, float y = 360.0f) {
        return "\"touch\": \"" + std::string(edge) + "\", \"x\": " + std::to_string(x) +
               ", \"y\": " + std::to_string(y);
    }
};

class CameraRotationControllerTest : public HeadlessMenu {
  protected:
    CameraRotationControllerTest() {
        menu =
            engine::GameObject::Create("MainMenuController")->AddComponent<MainMenuUIController>();
        camera = engine::GameObject::Create("Camera");
        camera->transform().SetPosition({0.0f, 2.0f, -6.0f});
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        turner = engine::GameObject::Create("Turner")->AddComponent<CameraRotationController>();
        turner->mainMenuUIController = menu;
        turner->mainCamera_T = &camera->transform();
        turner->reflectiveBasement_T = &floor->transform();
    }
    /// The camera's bearing round the floor, degrees.
    float Bearing() const {
        const glm::vec3 p = camera->transform().position();
        return std::atan2(p.x, p.z) * 57.2957795f;
    }
    /// A finger landing at x and swiping by dx a frame for frames frames, then lifting.
    void Swipe(float x, float dx, int frames) {
        std::vector<std::pair<double, std::string>> lines{{0.0, Touch("down", x)}};
        for (int i = 1; i <= frames; ++i) lines.push_back({i * kFrame, Touch("move", x + dx * i)});
        lines.push_back({(frames + 1) * kFrame, Touch("up", x + dx * frames)});
        Play(lines);
    }

    MainMenuUIController* menu = nullptr;
    engine::GameObject* camera = nullptr;
    CameraRotationController* turner = nullptr;
};

TEST_F(CameraRotationControllerTest, WithoutATouchItTurnsTwoDegreesASecondTheDefaultWay) {
    RunFrames(1);
    const float start = Bearing();
    RunFrames(60);
    EXPECT_NEAR(Bearing() - start, -2.0f, 0.05f);
    EXPECT_FLOAT_EQ(turner->curCamVelX, 2.0f);
}

TEST_F(CameraRotationControllerTest, AFastSwipeSpinsItTheSwipesWayCappedAt120) {
    RunFrames(1);
    Swipe(100.0f, 200.0f, 4);
    RunFrames(4);
    EXPECT_FLOAT_EQ(turner->curCamVelX, CameraRotationController::kMaxCamVelX);
    EXPECT_EQ(turner->xCamDir, 1.0f);
    RunFrames(3);
    ASSERT_FALSE(turner->isPlayerRotateCam) << "the finger has lifted";
    float last = turner->curCamVelX;
    for (int second = 0; second < 12; ++second) {
        RunFrames(60);
        EXPECT_LE(turner->curCamVelX, last) << "it only slows down";
        last = turner->curCamVelX;
    }
    EXPECT_FLOAT_EQ(turner->curCamVelX, 2.0f) << "back to the idle turn";
    const float start = Bearing();
    RunFrames(60);
    EXPECT_NEAR(Bearing() - start, 2.0f, 0.05f) << "the way of the last swipe";
}

TEST_F(CameraRotationControllerTest, OffTheShowcasePagesTouchesAreIgnored) {
    menu->isMainMenuActive = false;
    menu->isSettingsMenuActive = true;
    RunFrames(1);
    Swipe(100.0f, 200.0f, 4);
    RunFrames(8);
    EXPECT_FLOAT_EQ(turner->curCamVelX, 2.0f);
    EXPECT_EQ(turner->xCamDir, -1.0f);
}

TEST_F(CameraRotationControllerTest, ASwipeUnderWayWhenThePageChangesKeepsItsSpeed) {
    RunFrames(1);
    Swipe(100.0f, 5.0f, 30);
    RunFrames(10);
    ASSERT_TRUE(turner->isPlayerRotateCam);
    const float speed = turner->curCamVelX;
    menu->isMainMenuActive = false;
    menu->isInfoPageActive = true;
    RunFrames(30);
    EXPECT_FLOAT_EQ(turner->curCamVelX, speed);
    menu->isInfoPageActive = false;
    menu->isGaragePageActive = true;
    RunFrames(30);
    EXPECT_LT(turner->curCamVelX, speed) << "back on a showcase page it runs down again";
}

TEST(MainMenuBrockenScreenTest, TheTwoPicksAreAlwaysDifferentOverlays) {
    testsupport::HeadlessGame game({.input = false, .physics = false, .audio = false});
    engine::GameObject* a = engine::GameObject::Create("CrackA");
    engine::GameObject* b = engine::GameObject::Create("CrackB");
    std::set<std::string> firsts;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        auto* screen = engine::GameObject::Create("Screen")->AddComponent<MainMenuBrockenScreen>();
        screen->brokenTextures = {a, b};
        game.engine.RunFrame(kFrame);
        ASSERT_NE(screen->_1st_Texture, nullptr);
        ASSERT_NE(screen->_2nd_Texture, nullptr);
        EXPECT_NE(screen->_1st_Texture, screen->_2nd_Texture) << "seed " << seed;
        firsts.insert(screen->_1st_Texture->name);
        engine::Destroy(&screen->gameObject());
    }
    EXPECT_EQ(firsts.size(), 2u) << "either can come first";
}

TEST(MainMenuBrockenScreenTest, TheBreakagesShowThePickedOverlays) {
    testsupport::HeadlessGame game({.input = false, .physics = false, .audio = false});
    std::vector<engine::GameObject*> cracks;
    for (const char* name : {"Crack1", "Crack2", "Crack3"}) {
        cracks.push_back(engine::GameObject::Create(name));
        cracks.back()->SetActive(false);
    }
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<MainMenuBrockenScreen>();
    screen->brokenTextures = cracks;
    game.engine.RunFrame(kFrame);
    screen->Show1stBreakage();
    EXPECT_TRUE(screen->_1st_Texture->activeSelf());
    EXPECT_FALSE(screen->_2nd_Texture->activeSelf());
    screen->Show2ndBreakage();
    EXPECT_TRUE(screen->_2nd_Texture->activeSelf());
}

TEST(BotPanelWidthCorrectorTest, ThePanelAndItsBackgroundsFollowTheScreensAspect) {
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case& c : {Case{1498328, 1000000, 0.8f}, Case{1280, 720, 0.8f * 1.7778f / 1.498328f},
                          Case{1024, 768, 0.8f * 1.3333f / 1.498328f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        testsupport::HeadlessGame game({.input = false, .physics = false, .audio = false});
        engine::render::Screen::SetSize(c.width, c.height);
        std::vector<engine::ui::Sprite*> parts;
        for (const char* name : {"Buttons", "Bg", "LeftBg", "RightBg", "Bg0"}) {
            parts.push_back(engine::GameObject::Create(name)->AddComponent<engine::ui::Sprite>());
            parts.back()->scale = 0.5f;  // the backgrounds' own scale is not used
        }
        parts[0]->scale = 0.8f;
        engine::Instantiate(engine::Prefab{
            "Bar", [&](engine::Transform*) {
                auto* fit =
                    engine::GameObject::Create("Fit")->AddComponent<BotPanelWidthCorrector>();
                fit->butonsPanel_T = parts[0];
                fit->bgSprite_T = parts[1];
                fit->leftBgSprite_T = parts[2];
                fit->rightBgSprite_T = parts[3];
                fit->bg_0_Sprite_T = parts[4];
                return &fit->gameObject();
            }});
        for (engine::ui::Sprite* part : parts)
            EXPECT_NEAR(part->scale, c.scale, 1e-3f) << part->gameObject().name;
    }
    engine::render::Screen::SetSize(1280, 720);
}

TEST(ScrollBarForeground2Test, TheThumbRidesDownAndTheForegroundShowsWhatIsLeft) {
    testsupport::HeadlessGame game({.input = false, .physics = false, .audio = false});
    engine::GameObject* bar = engine::GameObject::Create("ScrollBar");
    bar->AddComponent<engine::ui::Sprite>();
    auto* slider = bar->AddComponent<engine::ui::Slider>();
    slider->vertical = true;
    auto* thumb =
        engine::GameObject::Create("Thumb", &bar->transform())->AddComponent<engine::ui::Sprite>();
    engine::GameObject* foreground = engine::GameObject::Create("Foreground", &bar->transform());
    auto* sprite = foreground->AddComponent<engine::ui::Sprite>();
    auto* dressing = foreground->AddComponent<ScrollBarForeground2>();
    dressing->scrollBar = slider;
    dressing->thumb = thumb;
    struct Case {
        float value, fill, thumbY;
    };
    for (const Case& c :
         {Case{0.0f, 1.0f, -167.0f}, Case{0.5f, 0.5f, -0.15f}, Case{1.0f, 0.0f, 166.7f}}) {
        slider->SetValue(c.value);
        game.engine.RunFrame(kFrame);
        EXPECT_FLOAT_EQ(sprite->fillAmount, c.fill) << c.value;
        EXPECT_NEAR(thumb->position.y, c.thumbY, 1e-3f) << c.value;
        EXPECT_FLOAT_EQ(thumb->position.x, 6.568817f);
    }
}

TEST(TextScrollerTest, TheWindowRunsFromTheFirstLinesToTheLast) {
    testsupport::HeadlessGame game({.input = false, .physics = false, .audio = false});
    engine::GameObject* page = engine::GameObject::Create("Page");
    auto* label = page->AddComponent<engine::ui::Label>();
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::ui::Slider>();
    auto* scroller = page->AddComponent<TextScroller>();
    scroller->label = label;
    scroller->scrollBar = bar;
    scroller->lines = {"one", "two", "three", "four", "five"};
    scroller->visibleLines = 2;
    game.engine.RunFrame(kFrame);
    EXPECT_EQ(label->text, "one\ntwo");
    bar->SetValue(1.0f);
    game.engine.RunFrame(kFrame);
    EXPECT_EQ(label->text, "four\nfive");
    bar->SetValue(bar->value() - scroller->LineStep());
    game.engine.RunFrame(kFrame);
    EXPECT_EQ(label->text, "three\nfour") << "a step is one line";
    scroller->visibleLines = 9;
    EXPECT_EQ(scroller->FirstLineAt(1.0f), 0) << "a text that fits does not move";
}

class ClickableLinkTest : public HeadlessMenu {
  protected:
    ClickableLinkTest() {
        engine::GameObject* ui = engine::GameObject::Create("Ui");
        ui->AddComponent<engine::ui::UiRoot>();
        label =
            engine::GameObject::Create("Text", &ui->transform())->AddComponent<engine::ui::Label>();
        label->raycastTarget = true;
        label->fontSize = 30.0f;
        label->text = "Write to http://example.com/a or https://example.com/b now";
        label->gameObject().AddComponent<ClickableLink>();
        RunFrames(1);
    }
    /// A point just inside the first character of part, where a finger lands on it.
    glm::vec2 At(const std::string& part) const {
        const size_t offset = label->text.find(part);
        const engine::render::Canvas& canvas = engine::render::Canvas::Current();
        const float before = canvas.MeasureText(label->text.substr(0, offset), 30.0f).x;
        const float width = canvas.MeasureText(label->text, 30.0f).x;
        return {label->rect().center().x - width * 0.5f + before + 3.0f, label->rect().center().y};
    }
    /// What the click at point opened, as the log tells.
    std::vector<std::string> ClickAt(glm::vec2 point) {
        engine::LogCapture log;
        Play({{0.0, Touch("down", point.x, point.y)}, {0.05, Touch("up", point.x, point.y)}});
        RunFrames(6);
        return log.Messages();
    }

    engine::ui::Label* label = nullptr;
};

TEST_F(ClickableLinkTest, FindsTheCharacterUnderAPoint) {
    EXPECT_EQ(ClickableLink::CharacterAt(*label, At("http")), label->text.find("http"));
    EXPECT_EQ(ClickableLink::CharacterAt(*label, At("now") + glm::vec2(200.0f, 0.0f)),
              ClickableLink::kNoCharacter);
    EXPECT_EQ(ClickableLink::CharacterAt(*label, At("http") + glm::vec2(0.0f, 40.0f)),
              ClickableLink::kNoCharacter);
    EXPECT_EQ(ClickableLink::WordAt("one two", 5), "two");
    EXPECT_EQ(ClickableLink::WordAt("one two", 3), "");
}

TEST_F(ClickableLinkTest, AClickOnAnAddressOpensItAndNowhereElse) {
    EXPECT_EQ(ClickAt(At("example.com/a")),
              std::vector<std::string>{"Opening http://example.com/a"});
    EXPECT_EQ(ClickAt(At("example.com/b")),
              std::vector<std::string>{"Opening https://example.com/b"});
    EXPECT_EQ(ClickAt(At("Write")), std::vector<std::string>{}) << "a plain word";
    EXPECT_EQ(ClickAt(At(" or")), std::vector<std::string>{}) << "a space";
}

}  // namespace
}  // namespace game
