#include "game/traffic/TrafficMode.h"

#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"

namespace game {

int CurrentTrafficMode() {
    return ModeIndex(keys::CurGamenMode.Get());
}

}  // namespace game
