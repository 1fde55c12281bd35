#pragma once
// The game's persistent key-value store: the player's choices, money, best scores and the
// totals one scene hands to the next. Every key holds a 32-bit integer, a 32-bit float or a
// string. A missing key reads 0, 0.0f or ""; a key read as a type it does not hold reads that
// type's missing value; setting a key with another type replaces it. Keys are case-sensitive
// and never deleted.
//
// Reads come from memory. Every Set writes through to the SQLite file as its own transaction
// before it returns, so a write survives the process ending in any way, a crash or kill -9
// included (a power cut may lose the last writes, never the file). Use from the game thread.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsDatabase;

/// The store cannot be opened at all (folder missing and uncreatable, file locked, disk
/// full); the message names the path and the reason.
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

    /// Opens or creates the store in `file`, creating its folder. A file that is not a usable
    /// settings database is kept under a new name (`settings.db.corrupt-YYYYMMDD-HHMMSS`, its
    /// -wal and -shm files alongside), logged as an error, and replaced by a fresh store.
    /// Throws StoreError when no store can be kept at that path.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    /// Same rules, nothing written to disk: for tests and tools.
    static std::unique_ptr<SettingsStore> OpenInMemory();

    /// The store game code reads and writes. Throws std::logic_error while none is set.
    static SettingsStore& Current();
    /// Does not take ownership; a store that is destroyed stops being current.
    static void SetCurrent(SettingsStore* store);

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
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

  private:
    explicit SettingsStore(std::unique_ptr<SettingsDatabase> database);

    template <typename T>
    T Get(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::unique_ptr<SettingsDatabase> database_;  ///< Null for an in-memory store.
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
