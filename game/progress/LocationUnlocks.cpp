#include "game/progress/LocationUnlocks.h"

#include "game/core/SettingsKeys.h"

namespace game {

const LocationUnlock& DesertUnlock() {
    static const LocationUnlock desert{"Desert", &keys::IsDesertUnlocked, 10000, "DesertIcon_130",
                                       "DesertIcon_130_Locked"};
    return desert;
}

const LocationUnlock& CityUnlock() {
    static const LocationUnlock city{"City", &keys::IsCityUnlocked, 12000, "CityIcon_130",
                                     "CityIcon_130_Locked"};
    return city;
}

bool IsUnlocked(const LocationUnlock& location) {
    return location.flag->Get() == 1;
}

void Unlock(const LocationUnlock& location) {
    if (keys::TotalMoney.Get() < location.price) return;
    if (IsUnlocked(location)) return;
    location.flag->Set(1);
    keys::TotalMoney.Set(keys::TotalMoney.Get() - location.price);
}

void UnlockDesertMode() {
    Unlock(DesertUnlock());
}

void UnlockCityMode() {
    Unlock(CityUnlock());
}

}  // namespace game
