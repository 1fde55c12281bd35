#include "game/content/progress/ChallengeListPage.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/content/progress/ProgressSprites.h"
#include "game/content/art/WidgetParts.h"
#include "game/progress/ChallengeTable.h"
#include "game/progress/ChallengesController.h"

namespace game::content {
namespace {

using engine::render::TextAlign;
using engine::ui::Anchor;

constexpr size_t kRowsPerColumn = 11;  ///< meat and wings left, crowns and metres right
constexpr float kFirstRowY = 112.0f;
constexpr float kRowHeight = 54.0f;
constexpr float kColumnWidth = 600.0f;
constexpr float kBoxSize = 40.0f;
constexpr glm::vec4 kBackdrop{0.05f, 0.06f, 0.09f, 0.9f};
constexpr glm::vec4 kHeading{1.0f, 0.84f, 0.42f, 1.0f};
constexpr glm::vec4 kBox{1.0f, 1.0f, 1.0f, 0.16f};
constexpr glm::vec4 kTick{0.36f, 0.9f, 0.36f, 1.0f};
constexpr glm::vec4 kTitle{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kSecondLine{0.72f, 0.76f, 0.82f, 1.0f};

/// One challenge's row; returns its tick mark.
engine::GameObject* AddRow(engine::Transform& page, size_t index, const Challenge& challenge) {
    const bool right = index >= kRowsPerColumn;
    const float x = right ? 20.0f : -kColumnWidth - 20.0f;  // columns either side of the middle
    const float y = kFirstRowY + static_cast<float>(index % kRowsPerColumn) * kRowHeight;
    auto* row =
        AddWidget<engine::ui::Panel>("Challenge" + std::to_string(index + 1), page, Anchor::Top,
                                     {x + kColumnWidth * 0.5f, y}, {kColumnWidth, kRowHeight});
    engine::Transform& t = row->transform();
    engine::ui::Sprite* box =
        AddSprite("TickBox", t, Anchor::Left, {0.0f, 0.0f}, {kBoxSize, kBoxSize}, "rounded", kBox);
    engine::ui::Sprite* mark =
        AddSprite(challenge.tick->name(), box->transform(), Anchor::Center, {0.0f, 0.0f},
                  {kBoxSize, kBoxSize}, kChallengeTickIcon, kTick);
    AddLabel("Title", t, Anchor::Left, {kBoxSize + 14.0f, -10.0f}, 19.0f, challenge.title, kTitle,
             true, TextAlign::Left);
    AddLabel("SecondLine", t, Anchor::Left, {kBoxSize + 14.0f, 13.0f}, 15.0f, challenge.secondLine,
             kSecondLine, false, TextAlign::Left);
    return &mark->gameObject();
}

}  // namespace

ChallengesController* BuildChallengeListPage(engine::Transform& parent) {
    engine::ui::SpriteAtlas& atlas = engine::ui::SpriteAtlas::Current();
    AddProgressSprites(atlas);
    atlas.Build();

    auto* page = AddWidget<engine::ui::Panel>(kChallengeListPageName, parent, Anchor::Stretch,
                                              {0.0f, 0.0f}, {0.0f, 0.0f});
    page->color = kBackdrop;
    page->raycastTarget = true;  // the menu beneath takes no touches while the list is open
    engine::Transform& t = page->transform();
    AddLabel("Heading", t, Anchor::Top, {0.0f, 52.0f}, 40.0f, "CHALLENGES", kHeading, true);

    auto* controller = page->gameObject().AddComponent<ChallengesController>();
    const auto& challenges = Challenges();
    for (size_t i = 0; i < kChallengeCount; ++i)
        controller->*ChallengesController::TickMarkFields()[i] = AddRow(t, i, challenges[i]);
    return controller;
}

}  // namespace game::content
