#include "engine/store/SettingsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/UnusableFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// No column type on `value`: a column type would convert what is stored, and a REAL column
// keeps whole numbers as integers, which loses -0.0f.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value) WITHOUT ROWID";

/// Indexed by SettingsStore::Type.
constexpr std::array<std::string_view, 3> kTypeNames = {"int", "float", "string"};

// A busy lock, a full disk or a lack of memory says nothing against the file, so it stays
// where it is; any other failure to open or check it means the file is not a settings store.
bool BlamesTheFile(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return false;
        default:
            return true;
    }
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

// An empty view may have no data pointer, which SQLite would store as NULL, not as "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_STATIC);
}

SettingsStore::Value ReadValue(sqlite3_stmt* row, std::string_view type) {
    if (type == kTypeNames[static_cast<int>(SettingsStore::Type::Int)]) {
        return sqlite3_column_int(row, 2);
    }
    if (type == kTypeNames[static_cast<int>(SettingsStore::Type::Float)]) {
        // SQLite stores a NaN as NULL.
        if (sqlite3_column_type(row, 2) == SQLITE_NULL) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        return static_cast<float>(sqlite3_column_double(row, 2));
    }
    return std::string(ColumnText(row, 2));
}

void CreateFolder(const fs::path& folder) {
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw StoreError("Cannot create the settings folder " + folder.string() + ": " +
                         error.message());
    }
}

}  // namespace

void SettingsDatabase::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SettingsDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsDatabase::Opened SettingsDatabase::Open(const fs::path& file) {
    CreateFolder(file.parent_path());
    try {
        return OpenAndRead(file);
    } catch (const UnusableFile& unusable) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(file, error))) {
            throw StoreError("Cannot open the settings store " + file.string() + ": " +
                             unusable.what());
        }
        const fs::path kept = MoveAside(file);
        Log::Error("Settings file " + file.string() + " is unusable (" + unusable.what() +
                   "); kept it as " + kept.string() + " and started a fresh store");
    }
    try {
        return OpenAndRead(file);
    } catch (const UnusableFile& unusable) {
        throw StoreError("Cannot start a fresh settings store at " + file.string() + ": " +
                         unusable.what());
    }
}

SettingsDatabase::Opened SettingsDatabase::OpenAndRead(const fs::path& file) {
    auto database = std::unique_ptr<SettingsDatabase>(new SettingsDatabase(file));
    auto contents = database->ReadAll();
    return {std::move(database), std::move(contents)};
}

SettingsDatabase::SettingsDatabase(const fs::path& file) : file_(file) {
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (code != SQLITE_OK) {
        Fail(code);
    }
    // Another copy of the game may hold the file for a moment.
    sqlite3_busy_timeout(db, 2000);
    // Until the file has passed its checks, closing it must leave it and its WAL as found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntact();
    CheckShape();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // In WAL mode a commit is in the file once written, without waiting for the disk, which
    // is enough for a write to outlive the process; only a power cut can undo the last ones.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute(kCreateTable);
    write_ = Prepare("INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)");
}

void SettingsDatabase::Fail(int code) const {
    const std::string reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    if (BlamesTheFile(code)) {
        throw UnusableFile(reason);
    }
    throw StoreError("Cannot open the settings store " + file_.string() + ": " + reason);
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
    Statement owned(statement);
    if (code != SQLITE_OK) {
        Fail(code);
    }
    return owned;
}

void SettingsDatabase::Execute(const char* sql) const {
    const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Fail(code);
    }
}

void SettingsDatabase::CheckIntact() const {
    Statement check = Prepare("PRAGMA integrity_check");
    const int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) {
        Fail(code);
    }
    std::string verdict(ColumnText(check.get(), 0));
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // One line in the log.
        throw UnusableFile("integrity check failed: " + verdict);
    }
}

void SettingsDatabase::CheckShape() const {
    Statement columns = Prepare("SELECT name FROM pragma_table_info('settings')");
    std::string found;
    int code;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        found += (found.empty() ? "" : ", ") + std::string(ColumnText(columns.get(), 0));
    }
    if (code != SQLITE_DONE) {
        Fail(code);
    }
    if (found.empty()) {
        return;  // A new file; the table is created next.
    }
    if (found != "key, type, value") {
        throw UnusableFile("its settings table has the columns " + found);
    }
    Statement foreign =
        Prepare("SELECT 1 FROM settings WHERE type NOT IN ('int', 'float', 'string') LIMIT 1");
    code = sqlite3_step(foreign.get());
    if (code == SQLITE_ROW) {
        throw UnusableFile("its settings table holds a type other than int, float and string");
    }
    if (code != SQLITE_DONE) {
        Fail(code);
    }
}

std::vector<SettingsStore::Entry> SettingsDatabase::ReadAll() const {
    Statement read = Prepare("SELECT key, type, value FROM settings");
    std::vector<SettingsStore::Entry> entries;
    int code;
    while ((code = sqlite3_step(read.get())) == SQLITE_ROW) {
        entries.push_back({std::string(ColumnText(read.get(), 0)),
                           ReadValue(read.get(), ColumnText(read.get(), 1))});
    }
    if (code != SQLITE_DONE) {
        Fail(code);
    }
    return entries;
}

void SettingsDatabase::Write(std::string_view key, const SettingsStore::Value& value) {
    sqlite3_stmt* write = write_.get();
    BindText(write, 1, key);
    BindText(write, 2, kTypeNames[value.index()]);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(write, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(write, 3, *real);
    } else {
        BindText(write, 3, std::get<std::string>(value));
    }
    const int code = sqlite3_step(write);
    if (code != SQLITE_DONE) {
        Log::Error("Cannot save setting \"" + std::string(key) + "\" to " + file_.string() + ": " +
                   sqlite3_errmsg(db_.get()));
    }
    sqlite3_reset(write);
}

}  // namespace engine
