#include "game/content/art/WidgetParts.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game::content {

engine::ui::Sprite* AddSprite(const std::string& name, engine::Transform& parent,
                              engine::ui::Anchor anchor, glm::vec2 position, glm::vec2 size,
                              const std::string& spriteName, glm::vec4 color) {
    auto* sprite = AddWidget<engine::ui::Sprite>(name, parent, anchor, position, size);
    sprite->spriteName = spriteName;
    sprite->color = color;
    return sprite;
}

engine::ui::Label* AddLabel(const std::string& name, engine::Transform& parent,
                            engine::ui::Anchor anchor, glm::vec2 position, float fontSize,
                            const std::string& text, glm::vec4 color, bool bold,
                            engine::render::TextAlign align) {
    auto* label = AddWidget<engine::ui::Label>(name, parent, anchor, position, glm::vec2(0.0f));
    label->fontSize = fontSize;
    label->text = text;
    label->color = color;
    label->bold = bold;
    label->align = align;
    return label;
}

}  // namespace game::content
