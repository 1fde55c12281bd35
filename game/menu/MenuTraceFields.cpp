#include "game/menu/MenuTraceFields.h"

#include "engine/core/TraceRegistry.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/MainMenuUIController.h"
#include "game/progress/Money.h"

namespace game {

void RegisterMenuTraceFields() {
    using M = MainMenuUIController;
    engine::TraceRegistry::Register<M>("MainMenuUIController")
        .Field("isMainMenuActive", [](const M& m) { return m.isMainMenuActive; })
        .Field("isLocationsMenuActive", [](const M& m) { return m.isLocationsMenuActive; })
        .Field("isSettingsMenuActive", [](const M& m) { return m.isSettingsMenuActive; })
        .Field("isInfoPageActive", [](const M& m) { return m.isInfoPageActive; })
        .Field("isPrivacyPolicyPageActive", [](const M& m) { return m.isPrivacyPolicyPageActive; })
        .Field("isGaragePageActive", [](const M& m) { return m.isGaragePageActive; })
        .Field("curBikesNum", [](const M& m) { return m.curBikesNum; })
        .Field(keys::CurGamenMode.name(), [](const M&) { return keys::CurGamenMode.Get(); })
        .Field(keys::CurLocationMode.name(), [](const M&) { return keys::CurLocationMode.Get(); })
        .Field(keys::MotorbikeName.name(), [](const M&) { return keys::MotorbikeName.Get(); })
        .Field(keys::TotalMoney.name(), [](const M&) { return money::Balance(); });
}

}  // namespace game
