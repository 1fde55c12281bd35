#include "engine/store/UnusableFile.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "engine/store/SettingsStore.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool Taken(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        throw StoreError("Cannot move the unusable settings file " + from.string() + " to " +
                         to.string() + ": " + error.message());
    }
}

}  // namespace

std::vector<fs::path> CompanionsOf(const fs::path& file) {
    std::vector<fs::path> found;
    for (const char* suffix : kCompanionSuffixes) {
        if (Taken(WithSuffix(file, suffix))) found.push_back(WithSuffix(file, suffix));
    }
    return found;
}

fs::path MoveAside(const fs::path& file, const std::vector<fs::path>& found) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);

    const fs::path base = WithSuffix(file, std::string(".corrupt-") + stamp);
    fs::path kept = base;
    for (int copy = 2; Taken(kept); ++copy) {
        kept = WithSuffix(base, "-" + std::to_string(copy));
    }
    Rename(file, kept);
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (std::find(found.begin(), found.end(), companion) != found.end()) {
            // A -wal left at the old name would be thrown away by the fresh store.
            Rename(companion, WithSuffix(kept, suffix));
        } else {
            std::error_code error;
            fs::remove(companion, error);
        }
    }
    return kept;
}

}  // namespace engine
