#pragma once
// On a decoration that the low graphics setting drops: at "GraphicsSettings" 0 its object goes
// inactive before its first frame; at any other setting it stays as it is.

#include "engine/core/Component.h"

namespace game {

class DisableOnLowEndDevice : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
