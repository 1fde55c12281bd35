#pragma once
// The shapes the desktop icon is drawn from. A shape says whether a point lies inside it;
// points run across and down the icon, 0..1, so one drawing serves every icon size.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace tiltride::desktop {

using Shape = std::function<bool(glm::vec2 p)>;

/// A polygon of any winding (even-odd rule), corners in order.
Shape Polygon(std::vector<glm::vec2> corners);
Shape Circle(glm::vec2 centre, float radius);
/// The points within radius of the segment from a to b: a limb, a stalk, a pipe.
Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
Shape RoundedBox(glm::vec2 min, glm::vec2 max, float cornerRadius);
/// The shape turned by degrees (clockwise on screen) about pivot.
Shape Turned(Shape shape, glm::vec2 pivot, float degrees);

}  // namespace tiltride::desktop
