#pragma once
// The JSON summary written at exit with --report.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class LogCapture;
class SettingsStore;
}  // namespace engine

namespace tiltride {

/// Frames, times, the scene, every setting with its type, value and whether it is stored
/// (false: it waits to be written, see SettingsStore), the log's warnings and errors.
nlohmann::json MakeRunReport(engine::Engine& engine, const engine::SettingsStore& store,
                             const engine::LogCapture& log, double wallSeconds, bool autopilot);

/// The report's file, opened before the ride so that a path that cannot be written fails
/// the run at once instead of after it.
class RunReportFile {
  public:
    /// False with a message when the file cannot be written.
    bool Open(const std::string& path, std::string& error);
    /// False with a message when the report could not be written whole.
    bool Write(const nlohmann::json& report, std::string& error);

  private:
    std::string path_;
    std::ofstream out_;
};

}  // namespace tiltride
