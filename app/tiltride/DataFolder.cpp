#include "app/tiltride/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace tiltride {

std::filesystem::path ResolveDataFolder(const std::string& fromCommandLine, std::string& error) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "tiltride";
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
