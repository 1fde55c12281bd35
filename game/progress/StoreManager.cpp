#include "game/progress/StoreManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RequiredLookup.h"
#include "engine/ui/Label.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

/// The shortest decimal that reads back as the same float ("49.5", "0", "1250"). printf
/// rather than to_chars: the web build's C++ library has no floating-point to_chars.
std::string DecimalText(float value) {
    char text[64];
    for (int decimals = 0; decimals < 10; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace

void StoreManager::Start() {
    audioSource_ = &engine::GetRequiredComponent<engine::AudioSource>(*this, gameObject());
    for (const StoreObject& item : Items) {
        const IntKey bought = keys::StoreItemBoughtKey(item.ObjectId);
        if (bought.Exists()) continue;
        bought.Set(0);
        engine::Log::Info("New store item entry created in Prefs");
        if (item.ExhaustibleType) keys::StoreItemUnitsKey(item.ObjectId).Set(0);
    }
}

void StoreManager::Update() {
    if (!UpdateUI) return;
    if (AvaiableMoney) AvaiableMoney->text = DecimalText(MoneyAvailable());
    for (const StoreObject& item : Items) {
        if (item.UI) item.UI->SetActive(keys::StoreItemBoughtKey(item.ObjectId).Get() != 1);
        if (item.ExhaustibleType && item.AvailableUnits)
            item.AvailableUnits->text =
                std::to_string(keys::StoreItemUnitsKey(item.ObjectId).Get());
    }
}

float StoreManager::MoneyAvailable() const {
    return keys::MoneyAvailable.Get();
}

const StoreObject* StoreManager::Find(int ObjectId, int* index) const {
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i].ObjectId != ObjectId) continue;
        if (index) *index = static_cast<int>(i);
        return &Items[i];
    }
    engine::Log::Error("Wrong ObjectId passed as argument");
    return nullptr;
}

void StoreManager::BuyItem(int ObjectId) {
    const StoreObject* item = Find(ObjectId);
    if (!item) return;
    const IntKey bought = keys::StoreItemBoughtKey(ObjectId);
    if (bought.Get() != 0) {
        engine::Log::Warning("Attempt to Buy already bought Item!");
        return;
    }
    const float balance = MoneyAvailable();
    if (item->ExhaustibleType) {
        const IntKey units = keys::StoreItemUnitsKey(ObjectId);
        const int held = units.Get();
        if (balance < item->price || !(static_cast<float>(held) < item->MaxUnitPurchase)) return;
        keys::MoneyAvailable.Set(balance - item->price);
        units.Set(held + 1);
        if (static_cast<float>(held + 1) == item->MaxUnitPurchase) bought.Set(1);
    } else {
        if (balance < item->price) {
            engine::Log::Info("Sorry no money");
            return;
        }
        bought.Set(1);
        keys::MoneyAvailable.Set(balance - item->price);
    }
    engine::Log::Info("Bought an item. Available money is " + DecimalText(MoneyAvailable()));
    audioSource_->PlayOneShot(BuySound);
}

bool StoreManager::GetItemDetailisBought(int ObjectId) {
    int unused = 0;
    return GetItemDetailisBought(ObjectId, unused);
}

bool StoreManager::GetItemDetailisBought(int ObjectId, int& index) {
    if (!Find(ObjectId, &index)) return false;
    return keys::StoreItemBoughtKey(ObjectId).Get() != 0;
}

int StoreManager::ExhaustibleUnitsBought(int ObjectId) {
    if (!Find(ObjectId)) return 0;
    return keys::StoreItemUnitsKey(ObjectId).Get();
}

void StoreManager::UseExhaustibleItem(int ObjectId) {
    const int held = ExhaustibleUnitsBought(ObjectId);
    if (held <= 0) {
        engine::Log::Warning("No items left to buy");
        return;
    }
    const StoreObject& item = *Find(ObjectId);
    keys::StoreItemUnitsKey(ObjectId).Set(held - 1);
    if (static_cast<float>(held - 1) < item.MaxUnitPurchase)
        keys::StoreItemBoughtKey(ObjectId).Set(0);
}

}  // namespace game
