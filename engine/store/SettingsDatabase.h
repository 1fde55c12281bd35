#pragma once
// The SQLite file behind a SettingsStore: table `settings` with one row per key (key TEXT,
// type 'int' | 'float' | 'string', value INTEGER | REAL | TEXT), in WAL journal mode, each
// write its own transaction through one reused statement.

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsDatabase {
  public:
    struct Opened {
        std::unique_ptr<SettingsDatabase> database;
        std::vector<SettingsStore::Entry> contents;  ///< Every stored key, in no order.
    };

    /// Opens or creates `file` and its folder. A file SQLite cannot open, that is not a
    /// database, fails its integrity check or holds a `settings` table of another shape is
    /// kept under a new name, logged, and replaced by a fresh one. Throws StoreError when no
    /// database can be kept there.
    static Opened Open(const std::filesystem::path& file);

    /// Inserts or replaces one key and commits; a failure is logged, not thrown, so the game
    /// keeps running on the value it already sees in memory.
    void Write(std::string_view key, const SettingsStore::Value& value);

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

    [[noreturn]] void Fail(int code) const;
    Statement Prepare(const char* sql) const;
    void Execute(const char* sql) const;
    void CheckIntact() const;
    void CheckShape() const;
    std::vector<SettingsStore::Entry> ReadAll() const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement write_;
};

}  // namespace engine
