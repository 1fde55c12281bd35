#include "game/content/progress/LocationLocks.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/content/progress/ProgressSprites.h"
#include "game/content/art/WidgetParts.h"
#include "game/progress/UnlockLevelsController.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

constexpr glm::vec2 kLocationButtonSize{240.0f, 240.0f};
constexpr glm::vec2 kIconSize{130.0f, 130.0f};
constexpr glm::vec2 kUnlockButtonSize{240.0f, 70.0f};
constexpr float kUnlockGap = 20.0f;
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kUnlockGreen{0.16f, 0.66f, 0.26f, 1.0f};
constexpr glm::vec4 kDesertSand{0.86f, 0.6f, 0.28f, 1.0f};
constexpr glm::vec4 kCityDusk{0.26f, 0.32f, 0.56f, 1.0f};

struct LocationLook {
    const LocationUnlock& unlock;
    const char* buttonName;
    const char* unlockButtonName;
    const char* label;
    glm::vec4 color;
};

struct BuiltLocation {
    engine::ui::Button* button;
    engine::ui::Button* unlockButton;
};

BuiltLocation AddLocation(engine::Transform& page, const LocationLook& look, glm::vec2 at,
                          void (*unlock)()) {
    engine::ui::Sprite* back = AddSprite(look.buttonName, page, Anchor::Center, at,
                                         kLocationButtonSize, "rounded", look.color);
    engine::GameObject& object = back->gameObject();
    // The icon is the button's first child: the controller finds it there.
    AddSprite("Icon", object.transform(), Anchor::Center, {0.0f, -22.0f}, kIconSize,
              look.unlock.lockedIcon, kWhite)
        ->raycastTarget = false;
    AddLabel("Name", object.transform(), Anchor::Bottom, {0.0f, -22.0f}, 30.0f, look.label, kWhite,
             true);
    auto* button = object.AddComponent<engine::ui::Button>();
    object.AddComponent<engine::ui::ButtonScale>();

    const glm::vec2 unlockAt{
        at.x, at.y + (kLocationButtonSize.y + kUnlockButtonSize.y) * 0.5f + kUnlockGap};
    engine::ui::Sprite* unlockBack =
        AddSprite(look.unlockButtonName, page, Anchor::Center, unlockAt, kUnlockButtonSize,
                  "rounded", kUnlockGreen);
    AddLabel("Price", unlockBack->transform(), Anchor::Center, {0.0f, 0.0f}, 24.0f,
             "UNLOCK  $ " + std::to_string(look.unlock.price), kWhite, true);
    auto* unlockButton = unlockBack->gameObject().AddComponent<engine::ui::Button>();
    unlockButton->onClick = unlock;
    return {button, unlockButton};
}

}  // namespace

LocationLocks BuildLocationLocks(engine::Transform& page, LocationsMenuState* menu,
                                 glm::vec2 desertAt, glm::vec2 cityAt) {
    engine::ui::SpriteAtlas& atlas = engine::ui::SpriteAtlas::Current();
    AddProgressSprites(atlas);
    atlas.Build();

    const BuiltLocation desert = AddLocation(
        page,
        {DesertUnlock(), kDesertModeButtonName, kUnlockDesertButtonName, "DESERT", kDesertSand},
        desertAt, UnlockDesertMode);
    const BuiltLocation city = AddLocation(
        page, {CityUnlock(), kCityModeButtonName, kUnlockCityButtonName, "CITY", kCityDusk}, cityAt,
        UnlockCityMode);

    auto* controller = engine::GameObject::Create("UnlockLevelsController", &page)
                           ->AddComponent<UnlockLevelsController>();
    controller->mainMenuUIController = menu;
    controller->desertModeBtn = desert.button;
    controller->cityModeBtn = city.button;
    controller->unlockDesertModeBtn = desert.unlockButton;
    controller->unlockCityModeBtn = city.unlockButton;
    return {controller, &desert.button->gameObject(), &city.button->gameObject()};
}

}  // namespace game::content
