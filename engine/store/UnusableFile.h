#pragma once
// A settings file that is not ours to use (not a database, damaged, or of another shape) is
// never deleted: the player may want it back, and it tells us what went wrong.

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine {

/// Thrown while opening a settings file that cannot serve as the store; says why.
class UnusableFile : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The -wal and -shm files beside `file` now. Noted before SQLite opens it, they tell the
/// player's files from the ones opening it created.
std::vector<std::filesystem::path> CompanionsOf(const std::filesystem::path& file);

/// Renames `file` to `<file>.corrupt-YYYYMMDD-HHMMSS` (local time, `-2`, `-3`... if taken)
/// and the companions that were there before it was opened (`found`) alongside, so SQLite
/// still reads the kept copy as it was; the ones opening it created are removed.
/// Returns the new name; throws StoreError when a file cannot be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file,
                                const std::vector<std::filesystem::path>& found);

}  // namespace engine
