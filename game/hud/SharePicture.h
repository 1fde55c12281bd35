#pragma once
// Where the share button puts its picture of the results: the player's pictures folder
// ($XDG_PICTURES_DIR, else ~/Pictures, else the game's data folder when neither is a
// folder), as "tiltride-YYYYMMDD-HHMMSS.png", never over an earlier picture. Nothing goes
// over the network.

#include <ctime>
#include <filesystem>

namespace game {

/// The first of $XDG_PICTURES_DIR and $HOME/Pictures that is a folder; else dataFolder.
std::filesystem::path SharePicturesFolder(const std::filesystem::path& dataFolder);

/// A file in folder named after the local time, with "-2", "-3"... added while that name is
/// taken.
std::filesystem::path NewSharePicturePath(const std::filesystem::path& folder,
                                          const std::tm& localTime);

}  // namespace game
