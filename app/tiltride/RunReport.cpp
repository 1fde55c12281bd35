#include "app/tiltride/RunReport.h"

#include <fstream>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/autopilot/AutopilotLog.h"
#include "game/core/SettingsKeys.h"

namespace tiltride {
namespace {

nlohmann::json SettingsToJson(const engine::SettingsStore& store) {
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& entry : store.All()) {
        nlohmann::json item;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) {
                    item = {{"type", "int"}, {"value", value}};
                } else if constexpr (std::is_same_v<T, float>) {
                    item = {{"type", "float"}, {"value", value}};
                } else {
                    item = {{"type", "string"}, {"value", value}};
                }
            },
            entry.value);
        settings[entry.key] = std::move(item);
    }
    return settings;
}

}  // namespace

nlohmann::json MakeRunReport(engine::Engine& engine, const engine::SettingsStore& store,
                             const engine::LogCapture& log, double wallSeconds, bool autopilot) {
    nlohmann::json problems = nlohmann::json::array();
    for (const auto& entry : log.Entries()) {
        if (entry.level >= engine::LogLevel::Warning) {
            problems.push_back(
                {{"level", engine::LogLevelName(entry.level)}, {"message", entry.message}});
        }
    }
    nlohmann::json report = {{"frames", engine.clock().frameCount},
                             {"simulated_seconds", engine.clock().unscaledTime},
                             {"wall_seconds", wallSeconds},
                             {"scene", engine.activeScene().name()},
                             {"location", store.GetString(game::keys::CurLocationMode.name())},
                             {"settings", SettingsToJson(store)},
                             {"log", std::move(problems)}};
    if (autopilot) report["autopilot_rides"] = game::AutopilotLog::ToJson();
    return report;
}

bool WriteJsonFile(const std::string& path, const nlohmann::json& value, std::string& error) {
    std::ofstream out(path);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    out << value.dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace tiltride
