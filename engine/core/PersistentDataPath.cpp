#include "engine/core/PersistentDataPath.h"

namespace engine {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

const std::filesystem::path& PersistentDataPath() {
    return Folder();
}

void SetPersistentDataPath(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

}  // namespace engine
