#include "game/menu/RideChoices.h"

#include <span>
#include <string_view>

#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

bool Accepted(const std::optional<std::string>& value, std::string_view what,
              std::span<const std::string_view> names, std::string& error) {
    if (!value) return true;
    for (std::string_view name : names) {
        if (*value == name) return true;
    }
    error = "unknown " + std::string(what) + " \"" + *value + "\"; one of:";
    for (std::string_view name : names) error += " " + std::string(name);
    return false;
}

void Choose(const StringKey& key, const std::optional<std::string>& value,
            std::string_view firstRun) {
    if (value)
        key.Set(*value);
    else if (!key.Exists())
        key.Set(std::string(firstRun));
}

}  // namespace

bool ApplyRideChoices(const std::optional<std::string>& mode,
                      const std::optional<std::string>& location,
                      const std::optional<std::string>& motorbike, std::string& error) {
    if (!Accepted(mode, "mode", kModeNames, error) ||
        !Accepted(location, "location", kLocationNames, error) ||
        !Accepted(motorbike, "motorbike", kMotorbikeNames, error))
        return false;
    Choose(keys::CurGamenMode, mode, mode::OneWayMode);
    Choose(keys::CurLocationMode, location, location::Highway);
    Choose(keys::MotorbikeName, motorbike, motorbike::SUZUKIDR200S);
    return true;
}

}  // namespace game
