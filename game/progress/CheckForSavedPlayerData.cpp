#include "game/progress/CheckForSavedPlayerData.h"

#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/serial/FileBytes.h"
#include "engine/serial/NrbfReader.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

// Far more than the record with the longest library name a reader accepts; a larger file is
// not ours, and is refused before anything is read into memory.
constexpr std::size_t kMaxSaveFileBytes = 16 * 1024;

void KeepTheLarger(const IntKey& key, int fromFile) {
    if (!key.Exists() || fromFile > key.Get()) key.Set(fromFile);
}

void FillIfMissing(const IntKey& key, int fromFile) {
    if (!key.Exists()) key.Set(fromFile);
}

void RaiseFlag(const IntKey& key, bool fromFile) {
    if (fromFile)
        key.Set(1);
    else if (!key.Exists())
        key.Set(0);
}

void Merge(const CheckForSavedPlayerData::PlayerData& data) {
    KeepTheLarger(keys::BestScore_Jungle, data.savannaBestScore);
    KeepTheLarger(keys::BestScore_Desert, data.desertBestScore);
    KeepTheLarger(keys::BestScore_Miami, data.miamiBestScore);
    FillIfMissing(keys::TotalMeat, data.meatTotal);
    FillIfMissing(keys::SavedWingsAttempts, data.wingsTotal);
    FillIfMissing(keys::SavedCrownAttempts, data.crownTotal);
    RaiseFlag(keys::IsDesertUnlocked, data.isDesertUnlocked);
    RaiseFlag(keys::IsMiamiUnlocked, data.isMiamiUnlocked);
}

/// An interrupted creation leaves only the temporary file; with the real file in place it
/// is stale and goes.
void RemoveLeftoverTemporary() {
    std::error_code error;
    if (std::filesystem::remove(CheckForSavedPlayerData::TemporaryPath(), error))
        engine::Log::Info("Removed " + CheckForSavedPlayerData::TemporaryPath() +
                          ", left over from an interrupted start");
}

void CreateSaveFile() {
    CheckForSavedPlayerData::PlayerData data;
    data.isDesertUnlocked = true;
    data.isMiamiUnlocked = false;
    std::string error;
    if (engine::serial::WriteFileAtomically(CheckForSavedPlayerData::SavePath(),
                                            CheckForSavedPlayerData::TemporaryPath(),
                                            data.Serialize(), error)) {
        engine::Log::Info("Created the save file " + CheckForSavedPlayerData::SavePath());
    } else {
        engine::Log::Error("The save file could not be created (" + error +
                           "); the next start tries again");
    }
}

}  // namespace

std::string CheckForSavedPlayerData::root;

std::string CheckForSavedPlayerData::SavePath() {
    return root + "/PlayerSaves.dat";
}

std::string CheckForSavedPlayerData::TemporaryPath() {
    return SavePath() + ".tmp";
}

void CheckForSavedPlayerData::Start() {
    engine::DontDestroyOnLoad(&gameObject());
    root = engine::PersistentDataPath().string();
    keys::IsDesertUnlocked.Set(1);
    // Without a data folder the path would be "/PlayerSaves.dat" at the top of the disk.
    if (root.empty()) {
        engine::Log::Error("No data folder is set: the save file is neither read nor written");
        return;
    }
    CheckPlayerData();
}

void CheckForSavedPlayerData::CheckPlayerData() {
    std::error_code error;
    const bool present = std::filesystem::exists(SavePath(), error);
    // A folder we cannot look into may still hold the player's file: never write over it.
    if (error) {
        engine::Log::Error("Cannot tell whether the save file " + SavePath() + " exists (" +
                           error.message() + "); it is neither read nor written");
        return;
    }
    if (present) {
        RemoveLeftoverTemporary();
        LoadDataFromLocalSaves();
        return;
    }
    // The desert flag is already 1 from the start-up step; nothing is merged on creation.
    CreateSaveFile();
}

void CheckForSavedPlayerData::LoadDataFromLocalSaves() {
    const std::string path = SavePath();
    std::string error;
    const auto bytes = engine::serial::ReadFileBytes(path, kMaxSaveFileBytes, error);
    if (!bytes) {
        engine::Log::Error("The save file cannot be read (" + error +
                           "); nothing is merged and the file is left as it is");
        return;
    }
    engine::serial::ReadFault fault;
    const std::optional<PlayerData> data = PlayerData::Deserialize(*bytes, fault);
    if (!data) {
        engine::Log::Error("The save file " + path + " is not a save record (at byte " +
                           std::to_string(fault.offset) + ": " + fault.message +
                           "); nothing is merged and the file is left as it is");
        return;
    }
    Merge(*data);
}

}  // namespace game
