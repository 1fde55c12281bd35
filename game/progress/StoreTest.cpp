#include "game/progress/StoreTest.h"

#include "game/progress/StoreManager.h"

namespace game {

void StoreTest::Start() {
    StoreManagerScript->UseExhaustibleItem(100);
}

}  // namespace game
