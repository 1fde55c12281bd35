#include "app/tiltride/RunReport.h"

#include <fstream>
#include <variant>

#include "app/session/JsonText.h"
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
        nlohmann::json item = {{"type", engine::SettingsStore::TypeName(entry.GetType())},
                               {"stored", !store.IsWaiting(entry.key)}};
        std::visit([&](const auto& value) { item["value"] = value; }, entry.value);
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

bool RunReportFile::Open(const std::string& path, std::string& error) {
    path_ = path;
    out_.open(path);
    if (!out_) {
        error = "cannot write the report file " + path;
        return false;
    }
    return true;
}

bool RunReportFile::Write(const nlohmann::json& report, std::string& error) {
    try {
        out_ << ToJsonText(report, 2) << '\n';
        out_.close();
    } catch (const std::exception& e) {
        error = "cannot write the report file " + path_ + ": " + e.what();
        return false;
    }
    if (!out_) {
        error = "cannot write the report file " + path_;
        return false;
    }
    return true;
}

}  // namespace tiltride
