#pragma once
// The layout every widget shares, as a rect hung in its parent's rect: the nearest widget
// up the scene hierarchy, or the whole canvas under a UiRoot. Each frame the UiRoot pass
// places every widget (parents first), then draws them in that order, so children draw
// over their parents. Scale and alpha multiply down the tree.
//
// Placing: the anchor picks a point of the parent's rect, `position` offsets the pivot
// from it, and the pivot is the point of the widget's own rect that lands there. With no
// pivot set it is the anchor's own point, so a widget anchored top right with position
// (-20, 20) sits 20 pixels in from that corner.

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::render {
class Canvas;
}

namespace engine::ui {

enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,  ///< fills the parent's rect; size is not used
};

/// The anchor's point as fractions of a rect (0,0 top left, 1,1 bottom right).
glm::vec2 AnchorPoint(Anchor anchor);

/// Where layout put a widget, with the scale, alpha and tint of every widget above it
/// multiplied in: what its children are placed in.
struct Placement {
    Rect rect;
    float scale = 1.0f;
    float alpha = 1.0f;
    glm::vec4 tint{1.0f};
};

class Widget : public Component {
  public:
    Anchor anchor = Anchor::Center;
    std::optional<glm::vec2> pivot;  ///< fractions of the own rect; none: the anchor's point
    glm::vec2 position{0.0f};        ///< pivot offset from the anchor, virtual pixels, y down
    glm::vec2 size{100.0f};          ///< virtual pixels, before scaling
    float scale = 1.0f;              ///< scales this widget and its children about the pivot
    float alpha = 1.0f;              ///< 0..1, multiplies the alpha of everything under it
    glm::vec4 color{1.0f};
    /// Hover, press and disabled looks set by a Selectable; multiplies the colour of this
    /// widget and everything under it (a disabled button greys its caption too).
    glm::vec4 tint{1.0f};
    bool raycastTarget = true;  ///< takes pointer hits, hiding what lies beneath

    /// Where the last layout pass put it.
    const Placement& placement() const { return placed_; }
    const Rect& rect() const { return placed_.rect; }  ///< virtual pixels
    float drawScale() const { return placed_.scale; }
    float drawAlpha() const { return placed_.alpha; }

    /// Places the widget in its parent's placement (the canvas for a widget under a root).
    void Place(const Placement& parent);
    /// Adds this widget's drawing to the canvas (after Place); nothing for a bare layout node.
    virtual void Draw(render::Canvas&) const {}

  protected:
    /// The unscaled size layout uses; text sizes itself when given no size.
    virtual glm::vec2 LayoutSize() const { return size; }
    /// c with the tint and the alpha of the tree applied.
    glm::vec4 DrawColor(const glm::vec4& c) const;

  private:
    Placement placed_;
};

}  // namespace engine::ui
