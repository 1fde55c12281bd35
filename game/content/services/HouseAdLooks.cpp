#include "game/content/services/HouseAdLooks.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiRoot.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/ScreenParts.h"
#include "game/content/services/HousePromos.h"
#include "game/content/services/ServiceSprites.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/services/HouseAdCard.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

/// Over the HUD and its screens, and over the leaderboard panel.
constexpr int kCardSortOrder = 40;
constexpr glm::vec4 kAdShade{0.0f, 0.0f, 0.0f, 0.88f};
constexpr glm::vec4 kAdTag{1.0f, 0.84f, 0.2f, 1.0f};
constexpr glm::vec4 kAdTagText{0.1f, 0.08f, 0.0f, 1.0f};
constexpr glm::vec4 kRoadGrey{0.24f, 0.25f, 0.28f, 1.0f};
constexpr glm::vec4 kLineWhite{0.95f, 0.95f, 0.9f, 1.0f};

/// An ad shown a second time finds its pictures in the atlas already.
void BuildAtlasIfNeeded() {
    engine::ui::SpriteAtlas& atlas = engine::ui::SpriteAtlas::Current();
    if (!atlas.IsBuilt()) atlas.Build();
}

/// A root with a canvas of its own above the game's screens.
engine::GameObject* CardRoot(const char* name, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->AddComponent<engine::ui::UiRoot>()->sortOrder = kCardSortOrder;
    AddServiceSprites(engine::ui::SpriteAtlas::Current());
    return root;
}

/// The card on a dark backdrop that takes every touch: the screen beneath gets none.
engine::ui::Sprite* AdCard(engine::GameObject& root, glm::vec2 size, glm::vec4 color) {
    engine::ui::Sprite* card = AddModalCard("Backdrop", root.transform(), size);
    card->transform().parent()->gameObject().GetComponent<engine::ui::Sprite>()->color = kAdShade;
    card->color = color;
    card->color.a = 1.0f;
    return card;
}

/// The little "AD" mark every ad carries in its top left corner.
void AddAdTag(engine::Transform& parent, glm::vec2 position) {
    constexpr glm::vec2 kTagSize{54.0f, 30.0f};
    AddSprite("AdTag", parent, Anchor::TopLeft, position, kTagSize, RoundedPlate(kTagSize, 8.0f),
              kAdTag)
        ->raycastTarget = false;
    AddLabel("AdTagText", parent, Anchor::TopLeft, position + glm::vec2(11.0f, 3.0f), 22.0f, "AD",
             kAdTagText, true);
}

/// A road running to the horizon across a band of sky, on parent's whole width.
void AddRoadPicture(engine::Transform& parent, glm::vec2 size, glm::vec4 sky) {
    AddSprite("Sky", parent, Anchor::Top, {0.0f, 0.0f}, size, RoundedPlate(size, kCardRadius), sky)
        ->raycastTarget = false;
    const glm::vec2 road{size.x * 0.8f, size.y * 0.7f};
    AddSprite("Road", parent, Anchor::Top, {0.0f, size.y - road.y}, road, kRoadShape, kRoadGrey)
        ->raycastTarget = false;
    AddSprite("RoadLines", parent, Anchor::Top, {0.0f, size.y - road.y}, road, kRoadLinesShape,
              kLineWhite)
        ->raycastTarget = false;
}

engine::GameObject* BuildInterstitial(engine::Transform* parent) {
    constexpr glm::vec2 kCardSize{880.0f, 520.0f};
    constexpr glm::vec2 kPictureSize{880.0f, 300.0f};
    constexpr glm::vec2 kCloseSize{64.0f, 64.0f};
    const HousePromo& promo = NextHousePromo(keys::CurGamenMode.Get(), keys::CurLocationMode.Get());

    engine::GameObject* root = CardRoot(kHouseInterstitialName, parent);
    auto* behaviour = root->AddComponent<HouseInterstitialCard>();
    engine::ui::Sprite* card = AdCard(*root, kCardSize, kCardColor);
    engine::Transform& t = card->transform();
    AddRoadPicture(t, kPictureSize, promo.sky);
    AddSprite("PromoIcon", t, Anchor::Top, {0.0f, 40.0f}, {150.0f, 150.0f}, promo.icon,
              promo.accent)
        ->raycastTarget = false;
    AddAdTag(t, {20.0f, 18.0f});
    AddLabel("PromoTitle", t, Anchor::Top, {0.0f, kPictureSize.y + 26.0f}, 48.0f, promo.title,
             promo.accent, true);
    AddLabel("PromoLine", t, Anchor::Top, {0.0f, kPictureSize.y + 96.0f}, 28.0f, promo.line,
             kTextColor, false);
    AddLabel("PromoWhere", t, Anchor::Top, {0.0f, kPictureSize.y + 150.0f}, 22.0f,
             "Choose it in the main menu", kQuietText, false);

    behaviour->closeHintLbl =
        AddLabel("CloseHint", t, Anchor::TopRight, {-24.0f, 22.0f}, 24.0f, "Close in 3", kTextColor,
                 true, engine::render::TextAlign::Right);
    engine::ui::Sprite* close =
        AddSprite(kHouseAdCloseButtonName, t, Anchor::TopRight, {-16.0f, 16.0f}, kCloseSize,
                  "circle", {0.0f, 0.0f, 0.0f, 0.7f});
    engine::GameObject& closeObject = close->gameObject();
    auto* button = closeObject.AddComponent<engine::ui::Button>();
    closeObject.AddComponent<engine::ui::ButtonScale>();
    AddSprite("Cross", closeObject.transform(), Anchor::Center, {0.0f, 0.0f}, kCloseSize * 0.5f,
              kCloseIcon, kTextColor)
        ->raycastTarget = false;
    button->onClick = [behaviour] { behaviour->Close(); };
    closeObject.SetActive(false);
    behaviour->closeButton = &closeObject;
    root->AddComponent<engine::ui::FocusScope>()->firstSelected = &closeObject;
    BuildAtlasIfNeeded();
    return root;
}

engine::GameObject* BuildRewardedVideo(engine::Transform* parent) {
    constexpr glm::vec2 kCardSize{880.0f, 540.0f};
    constexpr glm::vec2 kTrackSize{760.0f, 150.0f};
    constexpr glm::vec2 kBarSize{760.0f, 16.0f};
    constexpr glm::vec2 kRunnerSize{110.0f, 110.0f};
    constexpr glm::vec4 kTrackSky{0.36f, 0.62f, 0.86f, 1.0f};

    engine::GameObject* root = CardRoot(kHouseRewardedVideoName, parent);
    auto* behaviour = root->AddComponent<HouseRewardedCard>();
    engine::ui::Sprite* card = AdCard(*root, kCardSize, kCardColor);
    engine::Transform& t = card->transform();
    AddAdTag(t, {20.0f, 18.0f});
    AddLabel("RewardTitle", t, Anchor::Top, {0.0f, 26.0f}, 36.0f, "WATCH TO CONTINUE YOUR RIDE",
             kAccent, true);

    // The track: the road seen from the side, the bike riding it to the flag.
    auto* track = AddSprite("Track", t, Anchor::Top, {0.0f, 90.0f}, kTrackSize,
                            RoundedPlate(kTrackSize, 18.0f), kTrackSky);
    track->raycastTarget = false;
    engine::Transform& trackT = track->transform();
    AddSprite("Tarmac", trackT, Anchor::Bottom, {0.0f, 0.0f}, {kTrackSize.x, 44.0f}, "", kRoadGrey)
        ->raycastTarget = false;
    for (int dash = 0; dash < 8; ++dash) {
        AddSprite("Dash", trackT, Anchor::BottomLeft, {30.0f + dash * 95.0f, -20.0f}, {50.0f, 6.0f},
                  "", kLineWhite)
            ->raycastTarget = false;
    }
    AddSprite("Finish", trackT, Anchor::BottomRight, {-10.0f, -40.0f}, {90.0f, 90.0f}, kFlagIcon,
              kTextColor)
        ->raycastTarget = false;
    engine::ui::Sprite* runner = AddSprite("Runner", trackT, Anchor::BottomLeft, {10.0f, -24.0f},
                                           kRunnerSize, kBikeIcon, kAccent);
    runner->raycastTarget = false;
    behaviour->runner = runner;
    behaviour->runnerFrom = 10.0f;
    behaviour->runnerTo = kTrackSize.x - kRunnerSize.x - 90.0f;

    behaviour->countdownLbl =
        AddLabel("Countdown", t, Anchor::Top, {0.0f, 262.0f}, 84.0f, "5", kTextColor, true);
    AddLabel("CountdownUnit", t, Anchor::Top, {0.0f, 352.0f}, 24.0f, "seconds to your continue",
             kQuietText, false);
    auto* barBack = AddSprite("ProgressBack", t, Anchor::Top, {0.0f, 396.0f}, kBarSize,
                              RoundedPlate(kBarSize, 8.0f), {1.0f, 1.0f, 1.0f, 0.15f});
    barBack->raycastTarget = false;
    engine::ui::Sprite* bar = AddSprite("ProgressBar", t, Anchor::Top, {0.0f, 396.0f}, kBarSize,
                                        RoundedPlate(kBarSize, 8.0f), kAccent);
    bar->raycastTarget = false;
    bar->fillAmount = 0.0f;
    behaviour->progressBar = bar;

    engine::ui::Button* skip =
        AddTextButton(kHouseAdSkipButtonName, t, Anchor::Bottom, {0.0f, -24.0f}, {400.0f, 64.0f},
                      "SKIP (NO CONTINUE)", ButtonStyle::Secondary, 24.0f);
    skip->onClick = [behaviour] { behaviour->Skip(); };
    root->AddComponent<engine::ui::FocusScope>()->firstSelected = &skip->gameObject();
    BuildAtlasIfNeeded();
    return root;
}

engine::GameObject* BuildBanner(engine::Transform* parent) {
    constexpr glm::vec2 kSize{640.0f, 80.0f};
    constexpr glm::vec4 kStrip{0.1f, 0.13f, 0.2f, 0.97f};
    AddServiceSprites(engine::ui::SpriteAtlas::Current());
    const HousePromo& promo = NextHousePromo(keys::CurGamenMode.Get(), keys::CurLocationMode.Get());

    engine::ui::Sprite* strip = AddWidget<engine::ui::Sprite>(kHouseBannerName, *parent,
                                                              Anchor::Bottom, {0.0f, 0.0f}, kSize);
    strip->spriteName = RoundedPlate(kSize, 14.0f);
    strip->color = kStrip;
    engine::Transform& t = strip->transform();
    AddAdTag(t, {12.0f, 25.0f});
    AddSprite("PromoIcon", t, Anchor::Left, {76.0f, 0.0f}, {60.0f, 60.0f}, promo.icon, promo.accent)
        ->raycastTarget = false;
    AddLabel("PromoTitle", t, Anchor::Left, {150.0f, -14.0f}, 26.0f, promo.title, promo.accent,
             true, engine::render::TextAlign::Left);
    AddLabel("PromoLine", t, Anchor::Left, {150.0f, 16.0f}, 20.0f, promo.line, kTextColor, false,
             engine::render::TextAlign::Left);
    BuildAtlasIfNeeded();
    return &strip->gameObject();
}

}  // namespace

engine::Prefab HouseInterstitialPrefab() {
    return {kHouseInterstitialName, BuildInterstitial};
}

engine::Prefab HouseRewardedVideoPrefab() {
    return {kHouseRewardedVideoName, BuildRewardedVideo};
}

engine::Prefab HouseBannerPrefab() {
    return {kHouseBannerName, BuildBanner};
}

}  // namespace game::content
