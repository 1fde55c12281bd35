#pragma once
// The save file "PlayerSaves.dat" in the data folder beside the settings store: one
// PlayerData record of three per-location best scores, three collection totals and two
// location flags. It is the fallback from which missing settings keys are filled in; the
// live game works on the keys. The component lives on an object that survives scene changes
// and, once before its first frame, makes sure the file exists and folds it into the store.
//
// The file is written only when it is created, and then whole or not at all: the bytes go to
// "PlayerSaves.dat.tmp" first, are flushed to the disk and renamed into place, so a crash or
// a full disk never leaves a half file that every later start would refuse. A leftover
// temporary file is removed (or replaced) at the next start. A file that cannot be read is
// logged with the byte where it goes wrong, nothing of it is merged, and it stays on disk
// exactly as it is, for the player to keep.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::serial {
struct ReadFault;
}

namespace game {

class CheckForSavedPlayerData : public engine::Component {
  public:
    /// The record the file holds; the fields in the order they are written.
    struct PlayerData {
        std::int32_t savannaBestScore = 0;  ///< feeds "BestScore_Jungle"
        std::int32_t desertBestScore = 0;   ///< feeds "BestScore_Desert"
        std::int32_t miamiBestScore = 0;    ///< feeds "BestScore_Miami"
        std::int32_t meatTotal = 0;         ///< feeds "TotalMeat"
        std::int32_t wingsTotal = 0;        ///< feeds "SavedWingsAttempts"
        std::int32_t crownTotal = 0;        ///< feeds "SavedCrownAttempts"
        bool isDesertUnlocked = false;      ///< feeds "IsDesertUnlocked"
        bool isMiamiUnlocked = false;       ///< feeds "IsMiamiUnlocked"

        /// The file's bytes: one MS-NRBF object graph holding this record.
        std::vector<std::uint8_t> Serialize() const;
        /// The record a file's bytes hold; nullopt with the first fault when they hold
        /// anything else.
        static std::optional<PlayerData> Deserialize(std::span<const std::uint8_t> bytes,
                                                     engine::serial::ReadFault& fault);

        bool operator==(const PlayerData&) const = default;
    };

    /// The data folder, set at each start; the file is root followed by "/PlayerSaves.dat".
    static std::string root;

    /// The start-up step: survive scene changes, take the data folder, open the desert
    /// (each time, whatever the file holds), then CheckPlayerData.
    void Start() override;
    /// Loads the file when there is one; creates it with the first-start record otherwise.
    void CheckPlayerData();
    /// Reads the file and merges it into the settings store: a best score only grows, a
    /// collection total only fills a missing key, a location flag is raised, never lowered.
    void LoadDataFromLocalSaves();

    /// root + "/PlayerSaves.dat", and the name a new file is written under first.
    static std::string SavePath();
    static std::string TemporaryPath();
};

}  // namespace game
