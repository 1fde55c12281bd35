#pragma once
// The game's own source of remote settings: a JSON object in a file, the one the command line
// names (--remote-config FILE) or "remote-config.json" in the player's data folder. Its fetch
// completes at once:
//   - the file exists and holds a JSON object: its values, origin remote; they are also kept
//     in the settings store for the runs after;
//   - there is no such file: no values, origin default;
//   - the file cannot be read or is not a JSON object: a warning naming the file and what is
//     wrong with it, then the values an earlier run kept (origin cached), or none when no run
//     kept any (origin default).
// A value of the wrong type reads as its fallback, with a warning.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/RemoteConfigSource.h"

namespace game {

class RemoteConfigFile : public RemoteConfigSource {
  public:
    /// The name it has in the data folder.
    static constexpr const char* kFileName = "remote-config.json";
    /// A settings file is a few lines; anything much bigger is not one.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    /// The file named on the command line, for every source made after.
    static void UseFile(std::filesystem::path file);
    /// The file named on the command line, else kFileName in the data folder (empty while
    /// neither is set).
    static std::filesystem::path FileForThisRun();

    explicit RemoteConfigFile(std::filesystem::path file);

    void Fetch(std::function<void(ConfigOrigin)> completed) override;
    bool GetBool(std::string_view key, bool fallback) const override;

  private:
    ConfigOrigin Read();
    /// What an earlier run kept, after a warning that says why the file was not used.
    ConfigOrigin FallBack(const std::string& problem);

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace game
