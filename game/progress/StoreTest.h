#pragma once
// A check of the item store that a scene can carry: before its first frame it uses one unit
// of item 100 from its store.

#include "engine/core/Component.h"

namespace game {

class StoreManager;

class StoreTest : public engine::Component {
  public:
    StoreManager* StoreManagerScript = nullptr;  ///< the store, set with the scene

    void Start() override;
};

}  // namespace game
