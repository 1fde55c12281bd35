#pragma once
// Small makers for the widgets the menu-side panels are built from: a widget of any kind hung
// in its parent at an anchor, a sprite and a line of text.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace game::content {

template <class T>
T* AddWidget(const std::string& name, engine::Transform& parent, engine::ui::Anchor anchor,
             glm::vec2 position, glm::vec2 size) {
    T* widget = engine::GameObject::Create(name, &parent)->AddComponent<T>();
    widget->anchor = anchor;
    widget->position = position;
    widget->size = size;
    return widget;
}

engine::ui::Sprite* AddSprite(const std::string& name, engine::Transform& parent,
                              engine::ui::Anchor anchor, glm::vec2 position, glm::vec2 size,
                              const std::string& spriteName, glm::vec4 color);

/// Sized by its text; pointers pass through it.
engine::ui::Label* AddLabel(const std::string& name, engine::Transform& parent,
                            engine::ui::Anchor anchor, glm::vec2 position, float fontSize,
                            const std::string& text, glm::vec4 color, bool bold,
                            engine::render::TextAlign align = engine::render::TextAlign::Center);

}  // namespace game::content
