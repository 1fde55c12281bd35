#pragma once
// The few kinds of control the Controls page is made of, in one look: a text button, a check
// box with its caption, a slider with - and + buttons on either side.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Widget.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Label;
class Slider;
class Sprite;
class Toggle;
}  // namespace engine::ui

namespace game::content {

struct TextButton {
    engine::ui::Button* button = nullptr;
    engine::ui::Sprite* back = nullptr;
    engine::ui::Label* caption = nullptr;
};
/// A rounded button with a caption, centred on position from the anchor; onClick runs on a
/// click or the focus's press.
TextButton AddTextButton(const std::string& name, engine::Transform& parent,
                         engine::ui::Anchor anchor, glm::vec2 position, glm::vec2 size,
                         const std::string& caption, std::function<void()> onClick,
                         float fontSize = 20.0f);
/// A check box with its caption on the right, its left edge's middle at position from the
/// anchor; radio buttons share a group other than 0.
engine::ui::Toggle* AddCheckBox(const std::string& name, engine::Transform& parent,
                                engine::ui::Anchor anchor, glm::vec2 position,
                                const std::string& caption, int group = 0);

struct SliderRow {
    engine::ui::Slider* slider = nullptr;
    engine::ui::Label* value = nullptr;
    engine::ui::Button* down = nullptr;
    engine::ui::Button* up = nullptr;
};
/// "Caption  [-] [=====] [+]  1.00" across a column, its left edge's middle at position from
/// the anchor.
SliderRow AddSliderRow(const std::string& name, engine::Transform& parent,
                       engine::ui::Anchor anchor, glm::vec2 position, const std::string& caption,
                       std::function<void()> onDown, std::function<void()> onUp);

}  // namespace game::content
