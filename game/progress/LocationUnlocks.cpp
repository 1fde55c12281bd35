#include "game/progress/LocationUnlocks.h"

#include "game/core/SettingsKeys.h"
#include "game/progress/Money.h"

namespace game {

const LocationUnlock& DesertUnlock() {
    static const LocationUnlock desert{"Desert", &keys::IsDesertUnlocked, money::kDesertPrice,
                                       "DesertIcon_130", "DesertIcon_130_Locked"};
    return desert;
}

const LocationUnlock& CityUnlock() {
    static const LocationUnlock city{"City", &keys::IsCityUnlocked, money::kCityPrice,
                                     "CityIcon_130", "CityIcon_130_Locked"};
    return city;
}

bool IsUnlocked(const LocationUnlock& location) {
    return location.flag->Get() == 1;
}

void Unlock(const LocationUnlock& location) {
    if (!money::CanAfford(location.price) || IsUnlocked(location)) return;
    location.flag->Set(1);
    money::Spend(location.price);
}

void UnlockDesertMode() {
    Unlock(DesertUnlock());
}

void UnlockCityMode() {
    Unlock(CityUnlock());
}

}  // namespace game
