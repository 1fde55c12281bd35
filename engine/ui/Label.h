#pragma once
// A line of text (or several, split at '\n'), centred vertically in its rect and aligned
// across it. Given no size it takes the size of its text. Text does not take pointer hits,
// so a label on a button leaves the press to the button. An outline (the text drawn in the
// outline colour at eight offsets under it) keeps it readable over any background.

#include <string>

#include "engine/render/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Label : public Widget {
  public:
    Label() {
        size = glm::vec2(0.0f);
        raycastTarget = false;
    }

    std::string text;
    float fontSize = 24.0f;  ///< line height, virtual pixels before scaling
    render::TextAlign align = render::TextAlign::Center;
    bool bold = false;
    glm::vec4 outlineColor{0.0f};  ///< transparent: no outline
    float outlineWidth = 0.0f;     ///< virtual pixels before scaling

    void Draw(render::Canvas& canvas) const override;

  protected:
    glm::vec2 LayoutSize() const override;

  private:
    /// The text at the eight offsets in the outline colour; text is left as it was.
    void DrawOutline(render::Canvas& canvas, render::CanvasText& text) const;
    // The text measured last: a HUD lays its labels out twice a frame, and most of their
    // texts stay the same for many frames.
    mutable std::string measuredText_;
    mutable float measuredFontSize_ = -1.0f;
    mutable bool measuredBold_ = false;
    mutable glm::vec2 measuredSize_{0.0f};
};

}  // namespace engine::ui
