// Where widgets land and how the tree draws: anchors and pivots in the canvas, children
// placed in their parent's scaled rect, alpha and tint multiplied down, parents drawn
// first, roots in sort order, and text placed by its alignment.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <optional>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/FitToParent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiPass.h"

namespace engine::ui {
namespace {

const Rect kCanvas{{0, 0}, {1280, 720}};

TEST(WidgetPlaceTest, AnchorAndPivotPlaceTheRect) {
    struct Case {
        Anchor anchor;
        std::optional<glm::vec2> pivot;
        glm::vec2 position;
        Rect expected;
    };
    const glm::vec2 size{100, 50};
    const Case cases[] = {
        {Anchor::TopLeft, {}, {10, 20}, {{10, 20}, {110, 70}}},
        {Anchor::TopRight, {}, {-20, 20}, {{1160, 20}, {1260, 70}}},
        {Anchor::Center, {}, {0, 0}, {{590, 335}, {690, 385}}},
        {Anchor::Right, {}, {0, 0}, {{1180, 335}, {1280, 385}}},
        {Anchor::BottomLeft, {}, {20, -20}, {{20, 650}, {120, 700}}},
        {Anchor::Bottom, {}, {0, 0}, {{590, 670}, {690, 720}}},
        {Anchor::Center, glm::vec2(0, 0), {0, 0}, {{640, 360}, {740, 410}}},
        {Anchor::Stretch, {}, {0, 0}, kCanvas},
        {Anchor::Stretch, {}, {5, -5}, {{5, -5}, {1285, 715}}},
    };
    Engine engine;
    auto* widget = GameObject::Create("Widget")->AddComponent<Widget>();
    for (const Case& c : cases) {
        widget->anchor = c.anchor;
        widget->pivot = c.pivot;
        widget->position = c.position;
        widget->size = size;
        widget->Place({kCanvas});
        EXPECT_EQ(widget->rect().min, c.expected.min) << static_cast<int>(c.anchor);
        EXPECT_EQ(widget->rect().max, c.expected.max) << static_cast<int>(c.anchor);
    }
}

using LayoutTest = UiFixture;

TEST_F(LayoutTest, ChildrenSitInTheirParentsScaledRectAndDrawAfterIt) {
    Sprite* parent = MakeSprite("Parent", {100, 100}, {200, 100});
    parent->scale = 2.0f;
    parent->alpha = 0.5f;
    parent->tint = {0.5f, 0.5f, 0.5f, 1.0f};
    // A bare object between them passes the parent's rect through.
    GameObject* group = GameObject::Create("Group", &parent->transform());
    Sprite* child = MakeSprite("Child", {10, 0}, {50, 50}, group);
    child->anchor = Anchor::Center;
    child->alpha = 0.5f;
    child->color = {1, 0, 0, 1};

    RunFrame();
    EXPECT_EQ(parent->rect().min, glm::vec2(100, 100));
    EXPECT_EQ(parent->rect().max, glm::vec2(500, 300));
    EXPECT_EQ(child->rect().min, glm::vec2(270, 150));
    EXPECT_EQ(child->rect().max, glm::vec2(370, 250));

    const auto commands = render::Canvas::Current().commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].rect.min, parent->rect().min);
    EXPECT_EQ(commands[1].rect.min, child->rect().min);
    EXPECT_EQ(commands[1].rect.color, glm::vec4(0.5f, 0, 0, 0.25f));
}

TEST_F(LayoutTest, HiddenObjectsAndDisabledWidgetsDrawNothing) {
    Sprite* disabled = MakeSprite("Disabled", {0, 0}, {100, 100});
    disabled->SetEnabled(false);
    Sprite* underDisabled =
        MakeSprite("UnderDisabled", {10, 10}, {10, 10}, &disabled->gameObject());
    Sprite* hidden = MakeSprite("Hidden", {200, 0}, {100, 100});
    MakeSprite("UnderHidden", {0, 0}, {10, 10}, &hidden->gameObject());
    hidden->gameObject().SetActive(false);

    RunFrame();
    const auto commands = render::Canvas::Current().commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].rect.min, glm::vec2(10, 10));  // still placed in its parent
    EXPECT_EQ(underDisabled->rect().max, glm::vec2(20, 20));
}

TEST_F(LayoutTest, RootsDrawInSortOrder) {
    MakeSprite("First", {0, 0}, {10, 10});
    GameObject* behindObject = GameObject::Create("Behind");
    behindObject->AddComponent<UiRoot>()->sortOrder = -1;
    auto* behind = behindObject->AddComponent<Panel>();
    behind->color = {0, 0, 1, 1};

    RunFrame();
    const auto commands = render::Canvas::Current().commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].rect.color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(commands[1].rect.max, glm::vec2(10, 10));
}

// The walk that finds the widgets is kept between frames while the trees keep their shape:
// each change below, made after a first frame, shows in the next frame's drawing.
TEST_F(LayoutTest, TreeChangesBetweenFramesReachTheDrawing) {
    struct Case {
        const char* name;
        std::function<void(GameObject& ui, Sprite& a, Sprite& b)> change;
        std::vector<glm::vec2> drawn;  ///< each rect's top left, in drawing order
    };
    const std::vector<Case> cases{
        {"nothing", [](GameObject&, Sprite&, Sprite&) {}, {{10, 10}, {300, 10}}},
        {"moved under the other",
         [](GameObject&, Sprite& a, Sprite& b) { a.transform().SetParent(&b.transform()); },
         {{300, 10}, {310, 20}}},
        {"added",
         [](GameObject& ui, Sprite&, Sprite&) {
             auto* c = GameObject::Create("C", &ui.transform())->AddComponent<Sprite>();
             c->anchor = Anchor::TopLeft;
             c->position = {600, 10};
         },
         {{10, 10}, {300, 10}, {600, 10}}},
        {"hidden",
         [](GameObject&, Sprite& a, Sprite&) { a.gameObject().SetActive(false); },
         {{300, 10}}},
        {"widget destroyed", [](GameObject&, Sprite& a, Sprite&) { Destroy(&a); }, {{300, 10}}},
        {"object destroyed",
         [](GameObject&, Sprite&, Sprite& b) {
             Destroy(&b.gameObject());
             Engine::Current().RunFrame(1.0f / 60.0f);
         },
         {{10, 10}}},
        {"root sorted behind another",
         [this](GameObject& ui, Sprite&, Sprite&) {
             GameObject* front = GameObject::Create("Front");
             front->AddComponent<UiRoot>();
             MakeSprite("Top", {700, 10}, {10, 10}, front);
             Engine::Current().RunFrame(1.0f / 60.0f);
             ui.GetComponent<UiRoot>()->sortOrder = 1;
         },
         {{700, 10}, {10, 10}, {300, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        engine = std::make_unique<Engine>();
        auto* ui = GameObject::Create("Ui");
        ui->AddComponent<UiRoot>();
        Sprite* a = MakeSprite("A", {10, 10}, {100, 100}, ui);
        Sprite* b = MakeSprite("B", {300, 10}, {100, 100}, ui);
        RunFrame();
        c.change(*ui, *a, *b);
        render::Canvas::Current().Clear();
        RunFrame();
        std::vector<glm::vec2> drawn;
        for (const render::CanvasCommand& command : render::Canvas::Current().commands())
            drawn.push_back(command.rect.min);
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(LayoutTest, WithDrawingOffTheTreesAreStillLaidOutButTheCanvasStaysEmpty) {
    struct DrawingOff {
        DrawingOff() { UiPass::Get().SetDrawing(false); }
        ~DrawingOff() { UiPass::Get().SetDrawing(true); }
    };
    Sprite* sprite = MakeSprite("Sprite", {10, 10}, {100, 100});
    {
        const DrawingOff off;
        RunFrame();
        sprite->position = {20, 20};
        RunFrame();
        EXPECT_EQ(sprite->rect().min, glm::vec2(20, 20));
        EXPECT_TRUE(render::Canvas::Current().commands().empty());
    }
    RunFrame();
    ASSERT_EQ(render::Canvas::Current().commands().size(), 1u);
    EXPECT_EQ(render::Canvas::Current().commands()[0].rect.min, glm::vec2(20, 20));
}

/// "12345" in 20 high letters, in a 200 x 40 box at (100, 100).
Label* ScoreLabel(Component& parent) {
    auto* label = GameObject::Create("Score", &parent.transform())->AddComponent<Label>();
    label->anchor = Anchor::TopLeft;
    label->position = {100, 100};
    label->size = {200, 40};
    label->fontSize = 20;
    label->text = "12345";
    return label;
}

TEST_F(LayoutTest, LabelTextFollowsItsAlignment) {
    struct Case {
        render::TextAlign align;
        float x;
    };
    const Case cases[] = {{render::TextAlign::Left, 100},
                          {render::TextAlign::Center, 200},
                          {render::TextAlign::Right, 300}};
    Label* label = ScoreLabel(*root);
    for (const Case& c : cases) {
        label->align = c.align;
        render::Canvas::Current().Clear();
        RunFrame();
        const auto commands = render::Canvas::Current().commands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].text.position, glm::vec2(c.x, 110));
        EXPECT_EQ(commands[0].text.align, c.align);
        EXPECT_EQ(commands[0].text.size, 20);
    }
}

TEST_F(LayoutTest, AnOutlinedLabelDrawsItsTextAroundItselfFirstInTheOutlineColour) {
    Label* label = ScoreLabel(*root);
    label->color = {1, 1, 1, 1};
    label->outlineColor = {0, 0, 0, 0.5f};
    label->outlineWidth = 2.0f;
    render::Canvas::Current().Clear();
    RunFrame();
    const auto commands = render::Canvas::Current().commands();
    ASSERT_EQ(commands.size(), 9u);
    const glm::vec2 at{200, 110};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(commands[i].text.text, "12345");
        EXPECT_EQ(commands[i].text.color, glm::vec4(0, 0, 0, 0.5f));
        EXPECT_NEAR(glm::length(commands[i].text.position - at), 2.0f, 1e-4f) << i;
    }
    EXPECT_EQ(commands[8].text.color, glm::vec4(1, 1, 1, 1)) << "the text itself on top";
    EXPECT_EQ(commands[8].text.position, at);
}

TEST_F(LayoutTest, LabelWithoutASizeTakesItsTextsSize) {
    auto* label = GameObject::Create("Speed", &root->transform())->AddComponent<Label>();
    label->text = "188 km/h";
    label->fontSize = 48;
    RunFrame();
    const glm::vec2 measured = render::Canvas::Current().MeasureText("188 km/h", 48);
    ASSERT_GT(measured.x, 0.0f);
    EXPECT_EQ(label->rect().size(), measured);
}

TEST_F(LayoutTest, LabelTakesTheSizeOfItsTextAsTheTextChanges) {
    auto* label = GameObject::Create("Score", &root->transform())->AddComponent<Label>();
    struct Step {
        const char* text;
        float fontSize;
        bool bold;
    };
    // Each step changes one thing the size depends on; the last two come back to earlier ones.
    const Step steps[] = {{"88", 30, false},  {"1088", 30, false}, {"1088", 60, false},
                          {"1088", 60, true}, {"88", 30, false},   {"", 30, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message()
                     << '"' << step.text << "\" " << step.fontSize << ' ' << step.bold);
        label->text = step.text;
        label->fontSize = step.fontSize;
        label->bold = step.bold;
        RunFrame();
        const glm::vec2 measured =
            render::Canvas::Current().MeasureText(step.text, step.fontSize, step.bold);
        EXPECT_NEAR(label->rect().size().x, measured.x, 1e-3f);
        EXPECT_NEAR(label->rect().size().y, measured.y, 1e-3f);
    }
}

TEST(FitScaleTest, APageShrinksToTheNarrowerSideAndNeverGrows) {
    struct Case {
        glm::vec2 room;
        float expected;
    };
    const glm::vec2 page{1280, 720};
    const Case cases[] = {
        {{1280, 720}, 1.0f},  // the shape it was laid out for
        {{960, 720}, 0.75f},  // 4:3
        {{1680, 720}, 1.0f},  // 21:9: no larger than designed
        {{1280, 360}, 0.5f},  // a low strip
        {{0, 720}, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FitScale(page, c.room), c.expected) << c.room.x << "x" << c.room.y;
    EXPECT_FLOAT_EQ(FitScale({0, 0}, {960, 720}), 1.0f);
}

}  // namespace
}  // namespace engine::ui
