#pragma once
// Paints the desktop icon from layers of flat-coloured shapes, the last added on top, each
// pixel sampled many times over so the edges come out smooth at every size.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "app/desktop/IconShapes.h"

namespace tiltride::desktop {

/// A colour that may vary over the icon (a sky's gradient); display values, 0..1.
using Paint = std::function<glm::vec3(glm::vec2 p)>;

class IconPainter {
  public:
    /// Nothing is painted outside the outline: the icon is transparent there.
    explicit IconPainter(Shape outline) : outline_(std::move(outline)) {}

    void Fill(Shape shape, glm::vec3 colour);
    void Fill(Shape shape, Paint paint);

    /// size x size pixels of RGBA (straight alpha), top row first.
    std::vector<std::uint8_t> PaintRgba(int size) const;

  private:
    struct Layer {
        Shape shape;
        Paint paint;
    };
    /// The colour of the topmost layer at p, or nothing when p is outside the icon.
    bool Sample(glm::vec2 p, glm::vec3& colour) const;

    Shape outline_;
    std::vector<Layer> layers_;
};

}  // namespace tiltride::desktop
