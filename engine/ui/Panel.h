#pragma once
// A group of widgets: fading its alpha fades everything in it. Transparent unless given a
// colour, and it lets pointers through unless it is to block what lies beneath (a dimmed
// backdrop behind a menu).

#include "engine/ui/Widget.h"

namespace engine::ui {

class Panel : public Widget {
  public:
    Panel() {
        color = glm::vec4(0.0f);
        raycastTarget = false;
    }

    void Draw(render::Canvas& canvas) const override;
};

}  // namespace engine::ui
