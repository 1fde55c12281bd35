// Reading what is left of a damaged settings file before it is set aside. SQLite reads past
// a damaged page as long as the path to the rows is whole, and stops at the first row it
// cannot read: the rows are read in key order up to that point, then from the other end
// back to it, so one bad spot costs only the rows that sit in it. Every row goes through
// the same checks as a row of a healthy file.

#include <sqlite3.h>

#include <string>

#include "engine/store/SettingsDatabase.h"

namespace engine {
namespace fs = std::filesystem;

std::vector<SettingsStore::Entry> SettingsDatabase::Salvage(const fs::path& file) {
    std::vector<SettingsStore::Entry> rows;
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, CloseDatabase> db(opened);
    if (code != SQLITE_OK) return rows;

    // Reads rows until the end or the first one SQLite cannot read; false when it stopped
    // short. A row whose value is not one of ours is skipped, as on a healthy file.
    auto readRows = [&](const char* sql, const std::string* after) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) {
            sqlite3_finalize(prepared);
            return false;
        }
        const Statement statement(prepared);
        if (after != nullptr) {
            sqlite3_bind_text(prepared, 1, after->data(), static_cast<int>(after->size()),
                              SQLITE_TRANSIENT);
        }
        int step;
        while ((step = sqlite3_step(prepared)) == SQLITE_ROW) {
            if (auto entry = ReadRow(prepared)) rows.push_back(std::move(*entry));
        }
        return step == SQLITE_DONE;
    };

    if (readRows("SELECT key, type, value FROM settings ORDER BY key", nullptr)) return rows;
    const size_t forward = rows.size();
    if (forward == 0) {
        readRows("SELECT key, type, value FROM settings ORDER BY key DESC", nullptr);
    } else {
        // The copy: the next rows go into the same vector and may move it.
        const std::string lastRead = rows.back().key;
        readRows("SELECT key, type, value FROM settings WHERE key > ?1 ORDER BY key DESC",
                 &lastRead);
    }
    return rows;
}

}  // namespace engine
