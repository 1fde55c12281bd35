#include "game/content/hud/PauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Sprite.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/ScreenParts.h"
#include "game/hud/GameUIBtnsScript.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

constexpr glm::vec2 kCardSize{460.0f, 440.0f};
constexpr glm::vec2 kButtonSize{360.0f, 76.0f};
constexpr float kFirstButtonY = -50.0f;  ///< from the card's middle
constexpr float kButtonPitch = 94.0f;

}  // namespace

engine::GameObject* BuildPauseMenu(engine::Transform& hudRoot) {
    engine::ui::Sprite* card = AddModalCard(kPauseMenuName, hudRoot, kCardSize);
    engine::Transform& t = card->transform();
    AddLabel("PausedLabel", t, Anchor::Top, {0.0f, 40.0f}, 48.0f, "PAUSED", kAccent, true);

    struct Entry {
        const char* name;
        const char* caption;
        ButtonStyle style;
        void (GameUIBtnsScript::*handler)();
    };
    const Entry entries[] = {
        {kResumeButtonName, "RESUME", ButtonStyle::Primary, &GameUIBtnsScript::ResumeBtn},
        {kReloadButtonName, "RESTART", ButtonStyle::Secondary, &GameUIBtnsScript::ReloadBtn},
        {kMainMenuButtonName, "MAIN MENU", ButtonStyle::Secondary, &GameUIBtnsScript::MainMenuBtn},
    };
    float y = kFirstButtonY;
    engine::GameObject* first = nullptr;
    for (const Entry& entry : entries) {
        engine::ui::Button* button = AddTextButton(entry.name, t, Anchor::Center, {0.0f, y},
                                                   kButtonSize, entry.caption, entry.style);
        BindToHud(*button, entry.handler);
        if (!first) first = &button->gameObject();
        y += kButtonPitch;
    }

    engine::GameObject& menu = card->transform().parent()->gameObject();
    menu.AddComponent<engine::ui::FocusScope>()->firstSelected = first;
    menu.SetActive(false);
    return &menu;
}

}  // namespace game::content
