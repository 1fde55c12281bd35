#include "game/hud/SharePicture.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace game {
namespace {

/// The folder an environment variable names, when it is set and is a folder.
std::filesystem::path FolderFrom(const char* variable, const char* below = nullptr) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return {};
    std::filesystem::path folder(value);
    if (below) folder /= below;
    std::error_code error;
    return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path{};
}

}  // namespace

std::filesystem::path SharePicturesFolder(const std::filesystem::path& dataFolder) {
    if (std::filesystem::path xdg = FolderFrom("XDG_PICTURES_DIR"); !xdg.empty()) return xdg;
    if (std::filesystem::path home = FolderFrom("HOME", "Pictures"); !home.empty()) return home;
    return dataFolder;
}

std::filesystem::path NewSharePicturePath(const std::filesystem::path& folder,
                                          const std::tm& localTime) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &localTime);
    const std::string stem = std::string("tiltride-") + stamp;
    std::filesystem::path path = folder / (stem + ".png");
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(path, error); ++copy)
        path = folder / (stem + "-" + std::to_string(copy) + ".png");
    return path;
}

}  // namespace game
