#pragma once
// "Highway" is always open; "Desert" and "City" are bought once with money on the main
// menu's locations page and stay open for good. A location is open while its flag holds
// exactly 1: the page, the location choice and the unlock all go by that one rule, so a
// flag holding anything else (a damaged or edited store) shows the location locked and
// lets the player buy it, instead of leaving it locked with nothing to do about it.

#include "game/core/SettingKey.h"

namespace game {

struct LocationUnlock {
    const char* location;    ///< "Desert" or "City"
    const IntKey* flag;      ///< "IsDesertUnlocked" or "IsCityUnlocked"
    int price;               ///< taken from "TotalMoney"; also the least money that unlocks
    const char* openIcon;    ///< sprite of the location button while open
    const char* lockedIcon;  ///< while locked
};

const LocationUnlock& DesertUnlock();
const LocationUnlock& CityUnlock();

/// Open: the flag holds exactly 1.
bool IsUnlocked(const LocationUnlock& location);

/// Opens the location for its price when it is locked and "TotalMoney" is at least the
/// price: the flag becomes 1, then the price is taken. Otherwise changes nothing. The
/// location is not selected; its location button does that.
void Unlock(const LocationUnlock& location);

/// The main menu's unlock operations, which its unlock buttons reach.
void UnlockDesertMode();
void UnlockCityMode();

}  // namespace game
