#pragma once
// A quit button's component.

#include "engine/core/Component.h"

namespace game {

class ApplicationManager : public engine::Component {
  public:
    /// The program ends after this frame.
    void Quit();
};

}  // namespace game
