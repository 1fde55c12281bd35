#include "game/content/progress/ChallengeNotice.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TweenPlayer.h"
#include "game/content/progress/ProgressSprites.h"
#include "game/content/art/WidgetParts.h"
#include "game/progress/CheckNewChallenges.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

constexpr glm::vec2 kBannerSize{920.0f, 124.0f};
constexpr float kShownAt = 22.0f;  ///< the banner's top edge below the screen's, shown
constexpr glm::vec4 kBanner{0.07f, 0.09f, 0.13f, 0.93f};
constexpr glm::vec4 kBadge{0.98f, 0.74f, 0.12f, 1.0f};
constexpr glm::vec4 kTitle{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kSecondLine{1.0f, 0.84f, 0.42f, 1.0f};

}  // namespace

CheckNewChallenges* BuildChallengeNotice(engine::Transform& parent) {
    engine::ui::SpriteAtlas& atlas = engine::ui::SpriteAtlas::Current();
    AddProgressSprites(atlas);
    atlas.Build();

    // A plain band: round corners would stretch into a lozenge at this width.
    engine::ui::Sprite* banner = AddSprite(kChallengeNoticeName, parent, Anchor::Top,
                                           {0.0f, kShownAt}, kBannerSize, "", kBanner);
    banner->raycastTarget = false;
    engine::Transform& t = banner->transform();
    AddSprite("ChallengeAccent", t, Anchor::Bottom, {0.0f, 0.0f}, {kBannerSize.x, 5.0f}, "", kBadge)
        ->raycastTarget = false;
    engine::ui::Sprite* badge = AddSprite("ChallengeBadge", t, Anchor::Left, {26.0f, 0.0f},
                                          {84.0f, 84.0f}, "circle", kBadge);
    badge->raycastTarget = false;
    AddSprite("ChallengeBadgeTick", badge->transform(), Anchor::Center, {0.0f, 0.0f},
              {56.0f, 56.0f}, kChallengeTickIcon, kBanner)
        ->raycastTarget = false;

    auto* checker = banner->gameObject().AddComponent<CheckNewChallenges>();
    // Both lines centre on the space right of the badge.
    checker->lastOpenedChallengeText1 = AddLabel("LastOpenedChallengeText1", t, Anchor::Center,
                                                 {50.0f, -20.0f}, 28.0f, "", kTitle, true);
    checker->lastOpenedChallengeText2 = AddLabel("LastOpenedChallengeText2", t, Anchor::Center,
                                                 {50.0f, 24.0f}, 24.0f, "", kSecondLine, false);

    auto* tween = banner->gameObject().AddComponent<engine::ui::TweenPlayer>();
    tween->position =
        engine::ui::TweenRange<glm::vec2>{{0.0f, -kBannerSize.y - 10.0f}, {0.0f, kShownAt}};
    tween->alpha = engine::ui::TweenRange<float>{0.0f, 1.0f};
    tween->duration = 0.3f;
    tween->ease = engine::ui::Ease::EaseOut;
    tween->ignoreTimeScale = true;
    tween->Sample(0.0f);
    checker->challengesPopupTP = tween;
    return checker;
}

}  // namespace game::content
