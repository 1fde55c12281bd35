#pragma once
// The item store: it sells the items its scene lists against a balance of its own, the float
// key "MoneyAvailable", which nothing in the game adds to, and remembers per item whether it
// is owned and, for a consumable item, how many units are held (settings keys id +
// "isBought" and id + "unitsBought"). A non-consumable item is bought once and stays owned;
// a consumable one is bought a unit at a time up to its maximum (then it counts as owned
// until a unit is used). Refusals change nothing and only write to the log: "Sorry no money",
// "Attempt to Buy already bought Item!", "No items left to buy", "Wrong ObjectId passed as
// argument".

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/StoreObject.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
namespace engine::ui {
class Label;
}

namespace game {

class StoreManager : public engine::Component {
  public:
    std::vector<StoreObject> Items;  ///< in the scene's order; a lookup takes the first match
    bool UpdateUI = false;           ///< refresh the balance and the items' widgets each frame
    engine::ui::Label* AvaiableMoney = nullptr;   ///< shows the balance
    std::shared_ptr<engine::AudioClip> BuySound;  ///< played once on a purchase

    /// Writes the keys of items the store has never seen ("New store item entry created in
    /// Prefs").
    void Start() override;
    void Update() override;

    /// The store's balance.
    float MoneyAvailable() const;
    /// Buys the item, or one unit of a consumable item, when the balance covers its price.
    void BuyItem(int ObjectId);
    bool GetItemDetailisBought(int ObjectId);
    /// As above; index receives the item's place in Items, and keeps its value for an id no
    /// item has.
    bool GetItemDetailisBought(int ObjectId, int& index);
    /// The units held of a consumable item; 0 for an id no item has.
    int ExhaustibleUnitsBought(int ObjectId);
    /// Uses up one unit; a consumable item below its maximum can be bought again.
    void UseExhaustibleItem(int ObjectId);

  private:
    /// The first item with the id; logs the error and gives nullptr when there is none.
    const StoreObject* Find(int ObjectId, int* index = nullptr) const;

    engine::AudioSource* audioSource_ = nullptr;  ///< on this object
};

}  // namespace game
