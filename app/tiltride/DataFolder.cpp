#include "app/tiltride/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace tiltride {

std::filesystem::path ResolveDataFolder(const std::string& fromCommandLine, std::string& error) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    // The XDG rules: a relative path in XDG_DATA_HOME is not valid and is ignored, since
    // it would move with whatever folder the game happens to be started from.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) {
        if (std::filesystem::path(xdg).is_absolute())
            return std::filesystem::path(xdg) / "tiltride";
        engine::Log::Warning(std::string("XDG_DATA_HOME is not an absolute path (") + xdg +
                             "); using the default data folder");
    }
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tiltride";
    error = "neither XDG_DATA_HOME nor HOME is set; use --data-dir to choose the data folder";
    return {};
}

bool PrepareDataFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create the data folder " + folder.string() + ": " + ec.message();
        return false;
    }
    const std::filesystem::path probe = folder / ".write-test";
    {
        std::ofstream out(probe);
        if (!out || !(out << "ok") || !out.flush()) {
            error = "cannot write in the data folder " + folder.string();
            return false;
        }
    }
    std::filesystem::remove(probe, ec);
    return true;
}

}  // namespace tiltride
