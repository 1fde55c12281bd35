#pragma once
// The pieces the screens around the ride are built from: captioned buttons whose click goes to
// a HUD handler, a dimmed backdrop with a card on it for a menu or a question, and the short
// messages that fade in over a screen.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Widget.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui

namespace game {
class GameUIBtnsScript;
class MessageBlock;
}  // namespace game

namespace game::content {

inline constexpr glm::vec4 kAccent{1.0f, 0.7f, 0.15f, 1.0f};
inline constexpr glm::vec4 kCardColor{0.07f, 0.08f, 0.12f, 0.96f};
inline constexpr glm::vec4 kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kQuietText{0.7f, 0.74f, 0.8f, 1.0f};

inline constexpr float kCardRadius = 26.0f;

/// A rounded plate's sprite for a widget of size, in the current atlas (see PlateSprite).
std::string RoundedPlate(glm::vec2 size, float radius);

enum class ButtonStyle {
    Primary,    ///< the way on most players take: accent-coloured
    Secondary,  ///< the other ways: dark blue-grey
};

/// A button with a bold caption centred on a rounded plate; a press shrinks it a little.
engine::ui::Button* AddTextButton(const std::string& name, engine::Transform& parent,
                                  engine::ui::Anchor anchor, glm::vec2 position, glm::vec2 size,
                                  const std::string& caption, ButtonStyle style,
                                  float fontSize = 26.0f);

/// Gives the button a GameUIBtnsScript and sends its clicks to handler.
void BindToHud(engine::ui::Button& button, void (GameUIBtnsScript::*handler)());

/// A full-screen dimmed backdrop that takes every touch (the ride beneath gets none), with a
/// card of size in its middle; returns the card. The backdrop is the card's parent.
engine::ui::Sprite* AddModalCard(const std::string& name, engine::Transform& parent,
                                 glm::vec2 size);

/// A hidden message pill at position (anchored at the top of parent), for MessageBlock::Show.
MessageBlock* AddMessageBlock(const std::string& name, engine::Transform& parent,
                              glm::vec2 position);

}  // namespace game::content
