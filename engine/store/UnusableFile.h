#pragma once
// A settings file that is not ours to use (not a database, damaged, or of another shape) is
// never deleted: the player may want it back, and it tells us what went wrong.

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Thrown while opening a settings file that cannot serve as the store; says why.
class UnusableFile : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Renames `file` to `<file>.corrupt-YYYYMMDD-HHMMSS` (local time, `-2`, `-3`... if taken)
/// and its -wal and -shm files alongside, so SQLite still reads the kept copy as it was.
/// Returns the new name; throws StoreError when a file cannot be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace engine
