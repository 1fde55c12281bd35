#pragma once
// Where the player's data lives: --data-dir, else $XDG_DATA_HOME/tiltride (when it is an
// absolute path), else ~/.local/share/tiltride.

#include <filesystem>
#include <string>

namespace tiltride {

/// The folder to use; empty with an error message when no folder can be found.
std::filesystem::path ResolveDataFolder(const std::string& fromCommandLine, std::string& error);
/// Creates the folder if needed and checks that files can be written there.
bool PrepareDataFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace tiltride
