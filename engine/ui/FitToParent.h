#pragma once
// Shrinks a page laid out for one screen shape so it fits a narrower or lower one: the
// widget's scale follows its parent's rect, never above 1, so nothing runs off the screen
// at 4:3 or in portrait and nothing grows past its design size on a wide screen.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class FitToParent : public Component {
  public:
    /// Sets the scale of the widget on this object from its parent widget's last layout.
    void Update() override;
};

/// The scale that fits a widget of `size` inside `room`: at most 1.
float FitScale(glm::vec2 size, glm::vec2 room);

}  // namespace engine::ui
