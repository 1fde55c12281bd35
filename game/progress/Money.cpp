#include "game/progress/Money.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/SettingsKeys.h"

namespace game::money {

int Balance() {
    return keys::TotalMoney.Get();
}

bool CanAfford(int price) {
    return Balance() >= price;
}

void Credit(int earned) {
    const std::int64_t total = static_cast<std::int64_t>(Balance()) + std::max(earned, 0);
    keys::TotalMoney.Set(
        static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
}

bool Spend(int price) {
    const int balance = Balance();
    if (balance < price) return false;
    keys::TotalMoney.Set(balance - price);
    return true;
}

}  // namespace game::money
