#pragma once
// The SQLite file behind a SettingsStore: table `settings` with one row per key (key TEXT,
// type 'int' | 'float' | 'string', value INTEGER | REAL | TEXT; see StoredValue.h), in WAL
// journal mode, written in short transactions through reused statements.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "engine/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsDatabase {
  public:
    /// How long opening waits for another process that holds the file.
    static constexpr std::chrono::milliseconds kOpenPatience{2000};
    /// How long a write waits for it: about a millisecond, so a frame never stalls.
    static constexpr std::chrono::milliseconds kWritePatience{1};

    struct Opened {
        std::unique_ptr<SettingsDatabase> database;
        std::vector<SettingsStore::Entry> contents;  ///< Every stored key, in no order.
        /// Rows read back from an unusable file that was set aside, still to be written to
        /// the fresh one; empty when the file was usable.
        std::vector<SettingsStore::Entry> recovered;
        std::filesystem::path keptAs;  ///< Where the unusable file went; empty if none.
    };

    /// Opens or creates `file` and its folder. A file SQLite cannot open, that is not a
    /// database, fails its integrity check or holds a `settings` table of another shape is
    /// kept under a new name, logged, and replaced by a fresh one; every row of it that
    /// still reads correctly comes back in `recovered`. Throws StoreError when no database
    /// can be kept there, and when the file cannot be reached (a link to a missing place, no
    /// permission): that file is left as it is.
    static Opened Open(const std::filesystem::path& file);

    /// A write is a transaction: Begin, one Put per key, Commit. Each returns false on
    /// failure (a lock held elsewhere, a full disk) with the reason in lastError(); a
    /// failed Put must be followed by Rollback, a failed Commit has rolled back already.
    bool Begin();
    bool Put(std::string_view key, const SettingsStore::Value& value);
    bool Commit();
    void Rollback();
    const std::string& lastError() const { return lastError_; }

    /// How long each statement waits for a lock held by another process.
    void SetPatience(std::chrono::milliseconds patience);

    const std::filesystem::path& file() const { return file_; }

  private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };

    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    /// Throws UnusableFile when the file is not ours to use, StoreError for anything else.
    explicit SettingsDatabase(const std::filesystem::path& file);
    static Opened OpenAndRead(const std::filesystem::path& file);
    /// Every row of an unusable file that still reads correctly; never throws.
    static std::vector<SettingsStore::Entry> Salvage(const std::filesystem::path& file);
    static StoredCell ReadCell(sqlite3_stmt* row, int column);
    /// The entry of a (key, type, value) row, or none when its value is not one of ours.
    static std::optional<SettingsStore::Entry> ReadRow(sqlite3_stmt* row);

    [[noreturn]] void Fail(int code) const;
    Statement Prepare(const char* sql) const;
    void Execute(const char* sql) const;
    void CheckIntact() const;
    void CheckShape() const;
    std::vector<SettingsStore::Entry> ReadAll() const;
    bool Step(sqlite3_stmt* statement);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement begin_, commit_, rollback_, write_;
    std::string lastError_;
};

}  // namespace engine
