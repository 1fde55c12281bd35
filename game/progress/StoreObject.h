#pragma once
// One item of the item store (StoreManager), as its scene lists it. Whether it is owned and
// how many units of a consumable item are held live in the settings store, under the item's
// id followed by "isBought" and "unitsBought".

#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace game {

struct StoreObject {
    std::string Name;
    int ObjectId = 0;  ///< forms the item's settings keys
    std::string Description;
    float price = 0.0f;                ///< in the store's own balance, "MoneyAvailable"
    bool ExhaustibleType = false;      ///< a consumable item, bought and used a unit at a time
    float MaxUnitPurchase = 0.0f;      ///< the most units of a consumable item held at once
    bool isBought = false;             ///< not used: ownership lives in the settings store
    engine::GameObject* UI = nullptr;  ///< the buy widget, shown while not owned
    engine::ui::Label* AvailableUnits = nullptr;  ///< the units held of a consumable item
};

}  // namespace game
