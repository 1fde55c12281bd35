#include "game/core/SettingsKeys.h"

namespace game::keys {

void ResetRideCounters() {
    CurScore.Set(0);
    Distance.Set(0.0f);
    OppositeDirTime.Set(0.0f);
    CloseOvertakes.Set(0);
    PolicePursuitTime.Set(0.0f);
}

void WriteMissingFirstRunValues() {
    TotalMoney.SetIfMissing(3500);  // the starting money
    IsSuzukiDR200SAlreadyBought.SetIfMissing(1);
    GraphicsSettings.SetIfMissing(1);
    MusicSettings.SetIfMissing(1.0f);
    SoundVolSettings.SetIfMissing(1.0f);
}

IntKey StoreItemBoughtKey(int objectId) {
    return IntKey{std::to_string(objectId) + "isBought"};
}

IntKey StoreItemUnitsKey(int objectId) {
    return IntKey{std::to_string(objectId) + "unitsBought"};
}

FloatKey ControlsPadSensitivityKey(std::string_view guid) {
    return FloatKey{"ControlsPadSensitivity_" + std::string(guid)};
}

FloatKey ControlsPadDeadZoneKey(std::string_view guid) {
    return FloatKey{"ControlsPadDeadZone_" + std::string(guid)};
}

StringKey ControlsBindingKey(std::string_view action, int slot) {
    return StringKey{"ControlsBinding_" + std::string(action) + "_" + std::to_string(slot)};
}

IntKey AchievementKey(const std::string& title, int index) {
    return IntKey{title + std::to_string(index)};
}

}  // namespace game::keys
