#pragma once
// A sprite from the atlas, painted in its colour; with no sprite name a plain rect. The
// fill amount shows part of it (a gauge, a cooldown) in the fill direction.

#include <string>

#include "engine/ui/Fill.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Sprite : public Widget {
  public:
    std::string spriteName;   ///< a SpriteAtlas name; empty: a plain rect
    float fillAmount = 1.0f;  ///< 0..1 of the sprite shown
    FillDirection fillDirection = FillDirection::Horizontal;
    /// Turns the picture about its centre, degrees clockwise on screen (a spinning icon).
    float rotation = 0.0f;

    void Draw(render::Canvas& canvas) const override;
};

/// The rect of a widget as a canvas rect showing the named sprite (plain when unnamed).
render::CanvasRect SpriteRect(const Rect& rect, const std::string& spriteName,
                              const glm::vec4& color);

}  // namespace engine::ui
