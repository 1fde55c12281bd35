#pragma once
// The main menu's look, shared by its pages: dark translucent cards over the showcase, big
// rounded buttons with an icon and a bold caption, gold titles with an orange rule, and the
// click every button gives. Buttons forward their press to a MainMenuBtnsScript on their own
// object, as the menu's controller expects.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Widget.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {
class MainMenuBtnsScript;
class MainMenuUIController;
}  // namespace game

namespace game::content {

namespace menu_colors {
inline constexpr glm::vec4 Card{0.05f, 0.07f, 0.12f, 0.84f};
inline constexpr glm::vec4 Backdrop{0.02f, 0.03f, 0.06f, 0.72f};  ///< behind a popup
inline constexpr glm::vec4 Button{0.17f, 0.22f, 0.33f, 0.95f};
inline constexpr glm::vec4 Ride{0.98f, 0.5f, 0.08f, 1.0f};  ///< the ride and start buttons
inline constexpr glm::vec4 Buy{0.16f, 0.64f, 0.26f, 1.0f};
inline constexpr glm::vec4 Quit{0.74f, 0.18f, 0.16f, 0.95f};
inline constexpr glm::vec4 Gold{1.0f, 0.82f, 0.36f, 1.0f};
inline constexpr glm::vec4 Accent{1.0f, 0.55f, 0.12f, 1.0f};
inline constexpr glm::vec4 Text{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 Quiet{0.72f, 0.76f, 0.84f, 1.0f};  ///< second lines, hints
inline constexpr glm::vec4 Track{1.0f, 1.0f, 1.0f, 0.16f};    ///< bars' and sliders' ground
}  // namespace menu_colors

/// What every page's builder needs: the controller to wire, the tree to build under, and the
/// click the buttons make.
struct MenuBuild {
    MainMenuUIController* controller = nullptr;
    engine::Transform* root = nullptr;         ///< the menu's UiRoot object
    engine::AudioSource* clicks = nullptr;     ///< the controller's own sound
    std::shared_ptr<engine::AudioClip> click;  ///< a short tick
};

/// A page over the whole screen, transparent and letting pointers through to the showcase,
/// with a FocusScope so the keyboard and a pad can work it.
engine::GameObject* AddPage(const std::string& name, engine::Transform& parent);

/// The same page, dimming the showcase behind it (a page of its own, not the showroom's).
engine::GameObject* AddDimmedPage(const std::string& name, engine::Transform& parent);

/// A dark rounded card.
engine::GameObject* AddCard(const std::string& name, engine::Transform& parent,
                            engine::ui::Anchor anchor, glm::vec2 position, glm::vec2 size);

/// A page's title at the top left: gold, with an orange rule under it.
void AddTitle(engine::Transform& page, const std::string& text);

struct ButtonLook {
    glm::vec4 color = menu_colors::Button;
    const char* icon = nullptr;  ///< drawn left of the caption
    float fontSize = 28.0f;
};

/// A rounded button with its caption (and icon) that shrinks a little under the finger,
/// clicks, and calls method on its own MainMenuBtnsScript.
engine::ui::Button* AddMenuButton(const MenuBuild& menu, const std::string& name,
                                  engine::Transform& parent, engine::ui::Anchor anchor,
                                  glm::vec2 position, glm::vec2 size, const std::string& caption,
                                  void (MainMenuBtnsScript::*method)(),
                                  const ButtonLook& look = {});

/// The same button doing action instead (a slider's step, a scroll).
engine::ui::Button* AddMenuButton(const MenuBuild& menu, const std::string& name,
                                  engine::Transform& parent, engine::ui::Anchor anchor,
                                  glm::vec2 position, glm::vec2 size, const std::string& caption,
                                  std::function<void()> action, const ButtonLook& look = {});

/// Gives an existing button the click and a MainMenuBtnsScript calling method.
MainMenuBtnsScript* BindButton(const MenuBuild& menu, engine::ui::Button& button,
                               void (MainMenuBtnsScript::*method)());
/// Gives an existing button the click before action.
void BindAction(const MenuBuild& menu, engine::ui::Button& button, std::function<void()> action);

/// The short tick of a pressed button.
std::shared_ptr<engine::AudioClip> MenuClickSound();

}  // namespace game::content
