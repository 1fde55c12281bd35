#include "game/core/SettingsKeys.h"

namespace game::keys {

IntKey StoreItemBoughtKey(int objectId) {
    return IntKey{std::to_string(objectId) + "isBought"};
}

IntKey StoreItemUnitsKey(int objectId) {
    return IntKey{std::to_string(objectId) + "unitsBought"};
}

IntKey AchievementKey(const std::string& title, int index) {
    return IntKey{title + std::to_string(index)};
}

}  // namespace game::keys
