#include "game/progress/UnlockLevelsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/Sprite.h"
#include "game/core/SettingsKeys.h"
#include "game/progress/Money.h"

namespace game {
namespace {

/// The sprite showing a location button's icon: its first child's.
engine::ui::Sprite* IconOf(engine::ui::Button* button, const char* location) {
    if (!button) {
        engine::Log::Error(std::string("UnlockLevelsController: no ") + location + " button");
        return nullptr;
    }
    const auto& children = button->transform().children();
    engine::ui::Sprite* icon =
        children.empty() ? nullptr
                         : children.front()->gameObject().GetComponent<engine::ui::Sprite>();
    if (!icon)
        engine::Log::Error(std::string("UnlockLevelsController: the ") + location +
                           " button has no icon sprite as its first child");
    return icon;
}

engine::ui::ButtonScale* ScaleOf(engine::ui::Button* button) {
    return button ? button->GetComponent<engine::ui::ButtonScale>() : nullptr;
}

}  // namespace

void UnlockLevelsController::Start() {
    desertBtnScale = ScaleOf(desertModeBtn);
    cityBtnScale = ScaleOf(cityModeBtn);
    desertIcon_ = IconOf(desertModeBtn, "desert");
    cityIcon_ = IconOf(cityModeBtn, "city");
}

void UnlockLevelsController::Update() {
    if (!mainMenuUIController || !mainMenuUIController->isLocationsMenuActive) return;
    Show({DesertUnlock(), desertIcon_, desertBtnScale, unlockDesertModeBtn});
    Show({CityUnlock(), cityIcon_, cityBtnScale, unlockCityModeBtn});
}

void UnlockLevelsController::Show(const Row& row) {
    const bool open = IsUnlocked(row.location);
    const char* icon = open ? row.location.openIcon : row.location.lockedIcon;
    if (row.icon && row.icon->spriteName != icon) row.icon->spriteName = icon;
    if (row.scale) row.scale->SetEnabled(open);
    if (!row.unlockButton) return;
    row.unlockButton->gameObject().SetActive(!open);
    if (!open) row.unlockButton->SetInteractable(money::CanAfford(row.location.price));
}

}  // namespace game
