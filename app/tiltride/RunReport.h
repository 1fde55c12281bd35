#pragma once
// The JSON summary written at exit with --report.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class LogCapture;
class SettingsStore;
}  // namespace engine

namespace tiltride {

nlohmann::json MakeRunReport(engine::Engine& engine, const engine::SettingsStore& store,
                             const engine::LogCapture& log, double wallSeconds, bool autopilot);
bool WriteJsonFile(const std::string& path, const nlohmann::json& value, std::string& error);

}  // namespace tiltride
