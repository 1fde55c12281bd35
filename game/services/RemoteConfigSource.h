#pragma once
// Where the remote switch's settings come from: a fetch that completes with the origin of the
// values it found, and typed reads of them. The game's own source is a JSON file
// (RemoteConfigFile); a remote-configuration service would sit behind the same calls.

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// Where the values of a completed fetch came from.
enum class ConfigOrigin {
    Default,  ///< nothing was fetched: every read gives its fallback
    Cached,   ///< nothing new was fetched; an earlier run's values are still there
    Remote,   ///< fresh values were fetched this run
};

/// "default", "cached", "remote".
const char* ConfigOriginName(ConfigOrigin origin);

class RemoteConfigSource {
  public:
    virtual ~RemoteConfigSource() = default;

    /// Starts a fetch; completed runs once, on the game thread, when it is over (it may run
    /// before Fetch returns).
    virtual void Fetch(std::function<void(ConfigOrigin)> completed) = 0;
    /// The fetched boolean under key; fallback when it is missing or not a boolean.
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
};

}  // namespace game
