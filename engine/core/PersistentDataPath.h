#pragma once
// The folder the player's data lives in (the settings store and the save file beside it),
// as the platform gives it: the program sets it at start-up, before the first scene loads,
// and components that keep files of their own read it. Empty while nothing has set it.

#include <filesystem>

namespace engine {

const std::filesystem::path& PersistentDataPath();
void SetPersistentDataPath(std::filesystem::path folder);

}  // namespace engine
