// The garage of the main menu: stepping through the four motorbikes, showing one on the
// stand with its name, price and statistics, and buying.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenTrigger.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/MainMenuUIController.h"
#include "game/progress/Money.h"

namespace game {
namespace {

using Controller = MainMenuUIController;

/// Where the controller keeps each motorbike's template, clone, buy panel and price.
struct BikeFields {
    engine::Prefab Controller::*prefab;
    engine::GameObject* Controller::*clone;
    engine::GameObject* Controller::*buyPanel;  ///< nullptr for the free first motorbike
    int Controller::*price;
};

/// In garage order, as GarageBikes().
constexpr std::array<BikeFields, kGarageSize> kBikeFields{{
    {&Controller::SUZUKIDR200SMotorbikePrefab, &Controller::SUZUKIDR200SMotorbikeGO, nullptr,
     &Controller::suzukiDR200SPrice},
    {&Controller::BMW1100RMotorbikePrefab, &Controller::BMW1100RMotorbikeGO,
     &Controller::buyBMW1100RBlock_GO, &Controller::BMW1100RPrice},
    {&Controller::yamahaYzf750rMotorbikePrefab, &Controller::yamahaYzf750rMotorbikeGO,
     &Controller::buyYamahaYZF750RBlock_GO, &Controller::yamahaYzf750rPrice},
    {&Controller::harleyDavidsonNRMotorbikePrefab, &Controller::harleyDavidsonNRMotorbikeGO,
     &Controller::buyHarleyDavidsonNRBlock_GO, &Controller::harleyDavidsonNRPrice},
}};

const BikeFields& FieldsOf(const GarageBike& bike) {
    return kBikeFields[static_cast<size_t>(bike.position - 1)];
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void ShowStat(engine::ui::Label* label, engine::ui::Sprite* bar, const GarageStat& stat) {
    if (label) label->text = stat.text;
    if (bar) bar->fillAmount = stat.fill;
}

void LogGarageStep(int curBikesNum) {
    engine::Log::Info("curBikesNum: " + std::to_string(curBikesNum) + ", " +
                      keys::MotorbikeName.Get());
}

}  // namespace

void MainMenuUIController::ChooseNextBike() {
    int n = curBikesNum + 1;
    if (n > numOfAvailableBikes) n = 1;
    curBikesNum = n;
    ChooseMotorbike(GarageBikeAt(n).storedName);
    LogGarageStep(curBikesNum);
}

void MainMenuUIController::ChoosePreviousBike() {
    int n = curBikesNum - 1;
    if (n <= 0) n = numOfAvailableBikes;
    curBikesNum = n;
    ChooseMotorbike(GarageBikeAt(n).storedName);
    LogGarageStep(curBikesNum);
}

void MainMenuUIController::ChooseMotorbike(std::string_view bikeName) {
    CloseAllLockIcons();
    const GarageBike& bike = GarageBikeNamed(bikeName);
    Display(bike);
    if (IsOwned(bike)) {
        keys::MotorbikeName.Set(std::string(bike.storedName));
        SetActive(playBtnFromGarage_GO, true);
    } else {
        SetActive(this->*FieldsOf(bike).buyPanel, true);
        SetActive(playBtnFromGarage_GO, false);
    }
}

void MainMenuUIController::ChooseMotorbikeAtStart() {
    const GarageBike& bike = GarageBikeNamed(keys::MotorbikeName.Get());
    Display(bike);
    keys::MotorbikeName.Set(std::string(bike.storedName));
    curBikesNum = bike.position;
}

void MainMenuUIController::Display(const GarageBike& bike) {
    const BikeFields& fields = FieldsOf(bike);
    engine::GameObject*& clone = this->*fields.clone;
    if (!clone && this->*fields.prefab)
        clone = engine::Instantiate(this->*fields.prefab, showcaseStand_T);
    if (curMotorbike && curMotorbike != clone) curMotorbike->SetActive(false);
    curMotorbike = clone;
    SetActive(curMotorbike, true);

    if (bikeNameGarageLbl) bikeNameGarageLbl->text = bike.displayedName;
    if (bikePriceGarageLbl) bikePriceGarageLbl->text = "$" + std::to_string(this->*fields.price);
    ShowStat(bikePowerGarageLbl, bikePowerGarageSprite, bike.power);
    ShowStat(bikeBrakesGarageLbl, bikeBrakesGarageSprite, bike.brakes);
    ShowStat(bikeHandligGarageLbl, bikeHandligGarageSprite, bike.handling);
}

void MainMenuUIController::BuyMotorbike(std::string_view bikeName) {
    const GarageBike& bike = GarageBikeNamed(bikeName);
    if (bike.storedName != bikeName || bike.position == 1) {
        engine::Log::Warning("oopssss!");
        return;
    }
    // Its buy panel shows only while it is for sale; a second purchase would take the money
    // for nothing.
    if (IsOwned(bike)) return;
    const BikeFields& fields = FieldsOf(bike);
    if (money::Spend(this->*fields.price)) {
        bike.ownershipKey->Set(1);
        keys::MotorbikeName.Set(std::string(bike.storedName));
        SetActive(playBtnFromGarage_GO, true);
        SetActive(this->*fields.buyPanel, false);
        return;
    }
    if (!youNeedMoreMoneyBlock_PT) return;
    // The message plays to its end; a press while it plays does not start it over.
    engine::GameObject& message = youNeedMoreMoneyBlock_PT->gameObject();
    if (!message.activeSelf()) message.SetActive(true);
}

void MainMenuUIController::CloseAllLockIcons() {
    SetActive(buyBMW1100RBlock_GO, false);
    SetActive(buyYamahaYZF750RBlock_GO, false);
    SetActive(buyHarleyDavidsonNRBlock_GO, false);
}

}  // namespace game
