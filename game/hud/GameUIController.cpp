#include "game/hud/GameUIController.h"

namespace game {

// Out of line so that the component's type information lives in this library.
GameUIController::~GameUIController() = default;

}  // namespace game
