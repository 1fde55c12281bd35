#include "engine/store/SettingsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/QuotedText.h"
#include "engine/store/StoredValue.h"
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

// A busy lock, a full disk, a lack of memory or a file that cannot be reached (no
// permission, a folder or drive that is not there) says nothing against the file, so it
// stays where it is; any other failure to open or check it means the file is not a settings
// store.
bool BlamesTheFile(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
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

// A link to a store on a drive that is not mounted (or a folder since removed) must not be
// mistaken for a damaged store: replacing it would cut the player off from their progress.
void CheckReachable(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) return;
    if (fs::exists(fs::status(file, error))) return;
    const fs::path target = fs::read_symlink(file, error);
    throw StoreError("Cannot reach the settings store " + file.string() + ": it links to " +
                     target.string() + ", which is not there (a drive not mounted?)");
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
    CheckReachable(file);
    const std::vector<fs::path> companions = CompanionsOf(file);
    std::vector<SettingsStore::Entry> recovered;
    fs::path keptAs;
    try {
        return OpenAndRead(file);
    } catch (const UnusableFile& unusable) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(file, error))) {
            throw StoreError("Cannot open the settings store " + file.string() + ": " +
                             unusable.what());
        }
        recovered = Salvage(file);
        keptAs = MoveAside(file, companions);
        Log::Error("Settings file " + file.string() + " is unusable (" + unusable.what() +
                   "); kept it as " + keptAs.string() + " and started a fresh store");
    }
    Opened fresh;
    try {
        fresh = OpenAndRead(file);
    } catch (const UnusableFile& unusable) {
        throw StoreError("Cannot start a fresh settings store at " + file.string() + ": " +
                         unusable.what());
    }
    fresh.recovered = std::move(recovered);
    fresh.keptAs = std::move(keptAs);
    return fresh;
}

SettingsDatabase::Opened SettingsDatabase::OpenAndRead(const fs::path& file) {
    auto database = std::unique_ptr<SettingsDatabase>(new SettingsDatabase(file));
    auto contents = database->ReadAll();
    return {.database = std::move(database), .contents = std::move(contents)};
}

SettingsDatabase::SettingsDatabase(const fs::path& file) : file_(file) {
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (code != SQLITE_OK) {
        Fail(code);
    }
    // Another copy of the game may hold the file for a moment; opening may wait for it.
    sqlite3_busy_timeout(db, static_cast<int>(kOpenPatience.count()));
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
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    write_ = Prepare("INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)");
    // A frame may not wait for a lock another process holds: a write that finds the store
    // busy waits for its next try instead.
    SetPatience(kWritePatience);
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

StoredCell SettingsDatabase::ReadCell(sqlite3_stmt* row, int column) {
    StoredCell cell;
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            cell.storage = StoredCell::Storage::Integer;
            cell.integer = sqlite3_column_int64(row, column);
            break;
        case SQLITE_FLOAT:
            cell.storage = StoredCell::Storage::Real;
            cell.real = sqlite3_column_double(row, column);
            break;
        case SQLITE_TEXT:
            cell.storage = StoredCell::Storage::Text;
            cell.bytes = ColumnText(row, column);
            break;
        case SQLITE_BLOB:
            cell.storage = StoredCell::Storage::Blob;
            cell.bytes = {static_cast<const char*>(sqlite3_column_blob(row, column)),
                          static_cast<size_t>(sqlite3_column_bytes(row, column))};
            break;
        default:
            break;
    }
    return cell;
}

std::optional<SettingsStore::Entry> SettingsDatabase::ReadRow(sqlite3_stmt* row) {
    std::optional<SettingsStore::Value> value = DecodeValue(ColumnText(row, 1), ReadCell(row, 2));
    if (!value) return std::nullopt;
    return SettingsStore::Entry{std::string(ColumnText(row, 0)), std::move(*value)};
}

std::vector<SettingsStore::Entry> SettingsDatabase::ReadAll() const {
    Statement read = Prepare("SELECT key, type, value FROM settings");
    std::vector<SettingsStore::Entry> entries;
    int code;
    while ((code = sqlite3_step(read.get())) == SQLITE_ROW) {
        if (auto entry = ReadRow(read.get())) {
            entries.push_back(std::move(*entry));
        } else {
            Log::Warning("Setting " + QuoteText(ColumnText(read.get(), 0)) + " in " +
                         file_.string() + " holds no " + std::string(ColumnText(read.get(), 1)) +
                         " the game can use; it reads as missing");
        }
    }
    if (code != SQLITE_DONE) {
        Fail(code);
    }
    return entries;
}

void SettingsDatabase::SetPatience(std::chrono::milliseconds patience) {
    sqlite3_busy_timeout(db_.get(), static_cast<int>(patience.count()));
}

bool SettingsDatabase::Step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    const bool done = code == SQLITE_DONE || code == SQLITE_ROW;
    if (!done) lastError_ = sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    return done;
}

bool SettingsDatabase::Begin() {
    return Step(begin_.get());
}

bool SettingsDatabase::Put(std::string_view key, const SettingsStore::Value& value) {
    sqlite3_stmt* write = write_.get();
    const StoredCell cell = EncodeValue(value);
    BindText(write, 1, key);
    BindText(write, 2, SettingsStore::TypeName(static_cast<SettingsStore::Type>(value.index())));
    switch (cell.storage) {
        case StoredCell::Storage::Integer:
            sqlite3_bind_int64(write, 3, cell.integer);
            break;
        case StoredCell::Storage::Real:
            sqlite3_bind_double(write, 3, cell.real);
            break;
        default:
            BindText(write, 3, cell.bytes);
            break;
    }
    const bool written = Step(write);
    sqlite3_clear_bindings(write);
    return written;
}

bool SettingsDatabase::Commit() {
    if (Step(commit_.get())) return true;
    const std::string reason = lastError_;
    Step(rollback_.get());
    lastError_ = reason;
    return false;
}

void SettingsDatabase::Rollback() {
    const std::string reason = lastError_;
    Step(rollback_.get());
    lastError_ = reason;
}

}  // namespace engine
