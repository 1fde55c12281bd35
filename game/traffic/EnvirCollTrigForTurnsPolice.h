#pragma once
// A side trigger of the police car: like a traffic car's, but only cars keep it in its lane
// (the rider beside it never does, so the chase can move over onto the rider's line), and it
// is emptied only when the police car itself is switched off.

#include "game/traffic/EnvirCollTrigForTurns.h"

namespace game {

class EnvirCollTrigForTurnsPolice : public EnvirCollTrigForTurns {
  public:
    /// The police car empties the list when it goes.
    void OnDisable() override {}

  protected:
    bool BlocksTurns(const engine::GameObject& object) const override;
};

}  // namespace game
