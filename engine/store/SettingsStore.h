#pragma once
// The game's persistent key-value store: the player's choices, money, best scores and the
// totals one scene hands to the next. Every key holds a 32-bit integer, a 32-bit float or a
// string. A missing key reads 0, 0.0f or ""; a key read as a type it does not hold reads that
// type's missing value; setting a key with another type replaces it. Keys are case-sensitive
// and never deleted. A float that is not finite (NaN, an infinity) is no setting: setting
// one is refused and logged, and one found in the file reads as missing.
//
// Reads come from memory. Every Set writes through to the SQLite file as its own transaction
// before it returns, so a write survives the process ending in any way, a crash or kill -9
// included (a power cut may lose the last writes, never the file). A write that cannot land
// at once (another process holds the file, the disk is full) waits in memory, where the game
// already reads it, and is tried again with the next write, every kRetryInterval at
// RetryWaiting, and at exit; no write waits on a lock for more than about a millisecond.
// Use from the game thread.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsDatabase;

/// The store cannot be opened at all (folder missing and uncreatable, file locked or out of
/// reach, disk full); the message names the path and the reason.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SettingsStore {
  public:
    enum class Type { Int, Float, String };  ///< In the order of Value's alternatives.
    using Value = std::variant<int, float, std::string>;

    struct Entry {
        std::string key;
        Value value;
        Type GetType() const { return static_cast<Type>(value.index()); }
    };

    /// "int", "float", "string": how the file and the run report name each type.
    static std::string_view TypeName(Type type);

    /// How often RetryWaiting tries the writes that are waiting.
    static constexpr std::chrono::milliseconds kRetryInterval{250};
    /// How long the last try at exit waits for a lock held elsewhere.
    static constexpr std::chrono::milliseconds kExitPatience{2000};

    /// Opens or creates the store in `file`, creating its folder. A file that is not a usable
    /// settings database is kept under a new name (`settings.db.corrupt-YYYYMMDD-HHMMSS`, its
    /// -wal and -shm files alongside), logged as an error, and replaced by a fresh store that
    /// starts with every setting still readable in it (their count logged). Throws StoreError
    /// when no store can be kept at that path, or the file there cannot be reached.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    /// Same rules, nothing written to disk: for tests and tools.
    static std::unique_ptr<SettingsStore> OpenInMemory();

    /// The store game code reads and writes. Throws std::logic_error while none is set.
    static SettingsStore& Current();
    /// Does not take ownership; a store that is destroyed stops being current.
    static void SetCurrent(SettingsStore* store);

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    /// Tries the waiting writes once more without waiting and logs the ones that are lost.
    ~SettingsStore();

    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    /// True for a key of any type.
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Every key with its type and value, sorted by key: what the run report lists.
    std::vector<Entry> All() const;

    /// True while the value the game reads for `key` has not reached the file yet.
    bool IsWaiting(std::string_view key) const;
    /// Call once a frame: tries the waiting writes when kRetryInterval has passed since the
    /// last try. Does nothing (and costs nothing) while no write waits.
    void RetryWaiting();
    /// Tries the waiting writes now, waiting up to `patience` for a lock held elsewhere;
    /// true when none is left waiting.
    bool SaveWaiting(std::chrono::milliseconds patience);

  private:
    explicit SettingsStore(std::unique_ptr<SettingsDatabase> database);

    template <typename T>
    T Get(std::string_view key) const;
    void Set(std::string_view key, Value value);
    /// Writes every waiting key in one transaction, clearing them once they landed.
    bool WriteWaiting();
    /// Writes `keys` in one transaction; logs the first failure of a run of failures.
    template <typename Keys>
    bool Write(const Keys& keys);

    std::unique_ptr<SettingsDatabase> database_;  ///< Null for an in-memory store.
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> waiting_;  ///< keys whose value has not landed
    std::chrono::steady_clock::time_point lastTry_{};
    bool failing_ = false;  ///< the last write failed; its failure was logged
};

}  // namespace engine
