// The store on disk: what is written comes back exactly, survives a killed process, and a
// file that is not a settings store is kept aside rather than lost.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/store/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

fs::path WithSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

void Write(SettingsStore& store, const std::string& key, const SettingsStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// The files MoveAside left next to `file`, without their -wal and -shm companions.
std::vector<fs::path> KeptCopies(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".corrupt-";
    std::vector<fs::path> kept;
    for (const auto& item : fs::directory_iterator(file.parent_path())) {
        const std::string name = item.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            kept.push_back(item.path());
        }
    }
    return kept;
}

void ExecuteSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SettingsDatabaseTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    const fs::path file = folder.Path() / "tiltride" / "settings.db";
};

TEST_F(SettingsDatabaseTest, EveryValueComesBackExactlyAfterReopen) {
    const SettingsStore::Value values[] = {
        0,
        -1,
        std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max(),
        0.1f,
        -0.0f,
        3.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::string(),
        std::string("SUZUKIDR200S"),
        std::string("Straße 😀"),
        std::string("with\0zero", 9),
        std::string(5000, 'x'),
    };
    auto keyOf = [](size_t index) { return "Key" + std::to_string(100 + index); };
    {
        auto store = SettingsStore::Open(file);
        for (size_t i = 0; i < std::size(values); ++i) {
            // Each key first holds another type: the type written last must win on disk too.
            const bool isString = std::holds_alternative<std::string>(values[i]);
            Write(*store, keyOf(i),
                  isString ? SettingsStore::Value(1) : SettingsStore::Value("placeholder"));
            Write(*store, keyOf(i), values[i]);
        }
    }

    const auto entries = SettingsStore::Open(file)->All();
    ASSERT_EQ(entries.size(), std::size(values));
    for (size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(keyOf(i));
        EXPECT_EQ(entries[i].key, keyOf(i));
        ASSERT_EQ(entries[i].value.index(), values[i].index());
        if (const float* real = std::get_if<float>(&values[i])) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(entries[i].value)),
                      std::bit_cast<std::uint32_t>(*real));
        } else {
            EXPECT_EQ(entries[i].value, values[i]);
        }
    }
}

TEST_F(SettingsDatabaseTest, NonFiniteFloatIsRefusedAndTheLastGoodValueKept) {
    // SQLite stores a NaN as NULL, which an earlier store read back as NaN: a sensitivity
    // of NaN put the rider at NaN.
    const float refused[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (const float value : refused) {
        SCOPED_TRACE(value);
        fs::remove_all(file.parent_path());
        LogCapture log;
        {
            auto store = SettingsStore::Open(file);
            store->SetFloat("DesktopTiltSensitivity", 1.5f);
            store->SetFloat("DesktopTiltSensitivity", value);
            EXPECT_EQ(store->GetFloat("DesktopTiltSensitivity"), 1.5f);
            store->SetFloat("DesktopTiltDeadZone", value);
            EXPECT_FALSE(store->HasKey("DesktopTiltDeadZone"));
        }
        EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
        EXPECT_EQ(log.Messages(LogLevel::Warning)[0],
                  "Refused to save setting \"DesktopTiltSensitivity\": " + std::to_string(value) +
                      " is not a finite number");
        auto reopened = SettingsStore::Open(file);
        EXPECT_EQ(reopened->GetFloat("DesktopTiltSensitivity"), 1.5f);
        EXPECT_FALSE(reopened->HasKey("DesktopTiltDeadZone"));
    }
}

TEST_F(SettingsDatabaseTest, ValueTheGameCouldNotHaveWrittenReadsAsMissing) {
    struct Row {
        const char* key;
        const char* typeAndValue;
    };
    const Row rows[] = {
        {"NullFloat", "'float', NULL"},       // how SQLite keeps a NaN
        {"InfiniteFloat", "'float', 9e999"},  // SQLite's infinity
        {"HugeFloat", "'float', 1e300"},      // past a float's range
        {"HugeInt", "'int', 5000000000"},     // past 32 bits: no wrapping round
        {"TextInt", "'int', '7'"},            // a number where a string belongs and back
        {"NumberString", "'string', 7"},     {"NullString", "'string', NULL"},
    };
    SettingsStore::Open(file)->SetFloat("Good", 0.25f);
    for (const Row& row : rows) {
        ExecuteSql(file, ("INSERT INTO settings VALUES ('" + std::string(row.key) + "', " +
                          row.typeAndValue + ")")
                             .c_str());
    }
    LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_EQ(store->GetFloat("Good"), 0.25f);
    EXPECT_EQ(store->All().size(), 1u);
    const auto warnings = log.Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), std::size(rows));
    EXPECT_EQ(warnings[0], "Setting \"HugeFloat\" in " + file.string() +
                               " holds no float the game can use; it reads as missing");
}

TEST_F(SettingsDatabaseTest, WriteToALockedStoreWaitsAndLandsOnceTheLockIsGone) {
    // Another copy of the game, or a tool, holding the store's write lock.
    struct Lock {
        explicit Lock(const fs::path& file) {
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        }
        void Release() {
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            db = nullptr;
        }
        ~Lock() {
            if (db) Release();
        }
        sqlite3* db = nullptr;
    };
    struct Landing {
        const char* name;
        std::function<void(std::unique_ptr<SettingsStore>&)> land;
    };
    const Landing landings[] = {
        {"with the next write", [](auto& store) { store->SetInt("CurScore", 12); }},
        {"at the retry interval",
         [](auto& store) {
             std::this_thread::sleep_for(SettingsStore::kRetryInterval);
             store->RetryWaiting();
         }},
        {"at exit", [](auto& store) { store.reset(); }},
    };
    for (const Landing& landing : landings) {
        SCOPED_TRACE(landing.name);
        fs::remove_all(file.parent_path());
        auto store = SettingsStore::Open(file);
        store->SetInt("TotalMoney", 100);
        LogCapture log;
        Lock lock(file);
        store->SetInt("TotalMoney", 4200);
        store->SetString("MotorbikeName", "BMW1100R");
        // The game goes on with what it wrote; the store knows it is not saved yet.
        EXPECT_EQ(store->GetInt("TotalMoney"), 4200);
        EXPECT_TRUE(store->IsWaiting("TotalMoney"));
        EXPECT_TRUE(store->IsWaiting("MotorbikeName"));
        store->RetryWaiting();  // too soon, and still locked
        EXPECT_EQ(
            log.Messages(LogLevel::Warning),
            std::vector<std::string>{"Cannot save setting \"TotalMoney\" to " + file.string() +
                                     ": database is locked; keeping it and trying again"});
        lock.Release();

        landing.land(store);
        if (store) {
            EXPECT_FALSE(store->IsWaiting("TotalMoney"));
            EXPECT_FALSE(store->IsWaiting("MotorbikeName"));
        }
        store.reset();
        auto reopened = SettingsStore::Open(file);
        EXPECT_EQ(reopened->GetInt("TotalMoney"), 4200);
        EXPECT_EQ(reopened->GetString("MotorbikeName"), "BMW1100R");
        EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    }
}

TEST_F(SettingsDatabaseTest, WritesStillWaitingAtExitAreLoggedAsLost) {
    auto store = SettingsStore::Open(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store->SetInt("TotalMoney", 4200);
    store->SetFloat("Distance", 12.5f);
    store.reset();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(log.Messages(LogLevel::Warning).back(),
              "Could not save 2 settings to " + file.string() +
                  " before closing it (database is locked); lost: \"Distance\", \"TotalMoney\"");
}

TEST_F(SettingsDatabaseTest, WritesSurviveTheProcessKilledRightAfterSet) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        try {
            auto store = SettingsStore::Open(file);
            store->SetInt("TotalMoney", 4200);
            store->SetFloat("Distance", 1234.5f);
            store->SetString("MotorbikeName", "BMW1100R");
            const char done = 1;
            if (write(ready[1], &done, 1) != 1) {
                _exit(1);
            }
            // Keep writing so that the kill may land inside a transaction.
            for (int count = 0;; ++count) {
                store->SetInt("Counter", count);
            }
        } catch (...) {
            _exit(1);
        }
    }
    close(ready[1]);
    char done = 0;
    const bool signalled = read(ready[0], &done, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(signalled) << "the child could not open the store or write to it";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(fs::exists(WithSuffix(file, "-wal"))) << "the store is not in WAL mode";

    LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    EXPECT_EQ(store->GetInt("TotalMoney"), 4200);
    EXPECT_EQ(store->GetFloat("Distance"), 1234.5f);
    EXPECT_EQ(store->GetString("MotorbikeName"), "BMW1100R");
}

struct UnusableFileCase {
    const char* name;
    std::function<void(const fs::path& file)> spoil;
    const char* reason;  ///< How the error message starts to explain it.
};

TEST_F(SettingsDatabaseTest, UnusableFileIsKeptAsFoundAndAFreshStoreStarted) {
    const UnusableFileCase cases[] = {
        {"garbage with a WAL beside it",
         [](const fs::path& file) {
             WriteBytes(file, std::string(3000, 'G'));
             WriteBytes(WithSuffix(file, "-wal"), "not a log either");
         },
         "file is not a database"},
        {"database with a settings table of another shape",
         [](const fs::path& file) {
             ExecuteSql(file, "CREATE TABLE settings (name TEXT, amount INTEGER)");
         },
         "its settings table has the columns name, amount"},
        {"settings table with a type the store does not know",
         [](const fs::path& file) {
             ExecuteSql(file,
                        "CREATE TABLE settings (key TEXT PRIMARY KEY, type TEXT, value);"
                        "INSERT INTO settings VALUES ('TotalMoney', 'money', 5)");
         },
         "its settings table holds a type other than int, float and string"},
        {"damaged page",
         [](const fs::path& file) {
             SettingsStore::Open(file)->SetInt("TotalMoney", 5);
             std::string bytes = ReadBytes(file);
             bytes.replace(4096, 8, 8, '\xff');  // The settings table's page header.
             WriteBytes(file, bytes);
         },
         "integrity check failed: "},
    };
    for (const UnusableFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        c.spoil(file);
        const std::string originalBytes = ReadBytes(file);
        const std::string originalWal = ReadBytes(WithSuffix(file, "-wal"));

        LogCapture log;
        auto store = SettingsStore::Open(file);

        const auto kept = KeptCopies(file);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), originalBytes);
        EXPECT_EQ(ReadBytes(WithSuffix(kept[0], "-wal")), originalWal);
        const auto errors = log.Messages(LogLevel::Warning);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(
            errors[0].starts_with("Settings file " + file.string() + " is unusable (" + c.reason))
            << errors[0];
        EXPECT_TRUE(
            errors[0].ends_with("); kept it as " + kept[0].string() + " and started a fresh store"))
            << errors[0];

        EXPECT_TRUE(store->All().empty());
        store->SetInt("TotalMoney", 3500);
        store.reset();
        EXPECT_EQ(SettingsStore::Open(file)->GetInt("TotalMoney"), 3500);
        EXPECT_EQ(KeptCopies(file).size(), 1u);
    }
}

TEST_F(SettingsDatabaseTest, DamagedStoreGivesBackEveryRowThatStillReads) {
    constexpr int kKeys = 300;
    auto keyOf = [](int i) {
        std::string key = "Key" + std::to_string(1000 + i);
        return key;
    };
    auto valueOf = [](int i) { return std::string(100, static_cast<char>('a' + i % 26)); };
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("TotalMoney", 98765);
        for (int i = 0; i < kKeys; ++i) store->SetString(keyOf(i), valueOf(i));
    }
    // One bad spot: the header of a leaf page in the middle of the settings table.
    long long leaf = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* pages = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "SELECT pageno FROM dbstat WHERE name = 'settings' AND "
                                     "pagetype = 'leaf' ORDER BY path",
                                     -1, &pages, nullptr),
                  SQLITE_OK);
        std::vector<long long> leaves;
        while (sqlite3_step(pages) == SQLITE_ROW) leaves.push_back(sqlite3_column_int64(pages, 0));
        sqlite3_finalize(pages);
        sqlite3_close(db);
        ASSERT_GE(leaves.size(), 5u);
        leaf = leaves[leaves.size() / 2];
    }
    std::string bytes = ReadBytes(file);
    bytes.replace(static_cast<size_t>(leaf - 1) * 4096, 8, 8, '\xff');
    WriteBytes(file, bytes);

    LogCapture log;
    auto store = SettingsStore::Open(file);
    const auto kept = KeptCopies(file);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), bytes);
    // Opening it to check it made a -wal and -shm; they are not the player's and not kept.
    EXPECT_FALSE(fs::exists(WithSuffix(kept[0], "-wal")));
    EXPECT_FALSE(fs::exists(WithSuffix(kept[0], "-shm")));

    const auto entries = store->All();
    EXPECT_GT(entries.size(), kKeys * 3u / 4u);
    EXPECT_LT(entries.size(), kKeys + 1u);
    EXPECT_EQ(store->GetInt("TotalMoney"), 98765);
    EXPECT_EQ(store->GetString(keyOf(0)), valueOf(0));
    EXPECT_EQ(store->GetString(keyOf(kKeys - 1)), valueOf(kKeys - 1));
    for (int i = 0; i < kKeys; ++i) {
        if (store->HasKey(keyOf(i))) EXPECT_EQ(store->GetString(keyOf(i)), valueOf(i)) << i;
    }
    const auto messages = log.Messages(LogLevel::Warning);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Recovered " + std::to_string(entries.size()) + " settings from " +
                               kept[0].string() + "; any others start from their defaults");

    // What came back is in the fresh file, not only in memory.
    store.reset();
    EXPECT_EQ(SettingsStore::Open(file)->All().size(), entries.size());
}

TEST_F(SettingsDatabaseTest, StoreOutOfReachIsAnErrorAndLeftAsItIs) {
    // A link to a store on a drive that is not mounted yet.
    fs::create_directories(file.parent_path());
    const fs::path target = folder.Path() / "usb-drive" / "settings.db";
    fs::create_symlink(target, file);
    try {
        SettingsStore::Open(file);
        FAIL() << "no StoreError";
    } catch (const StoreError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot reach the settings store " + file.string() +
                                                 ": it links to " + target.string() +
                                                 ", which is not there (a drive not mounted?)");
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(fs::read_symlink(file), target);
    EXPECT_TRUE(KeptCopies(file).empty());
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

TEST_F(SettingsDatabaseTest, SecondUnusableFileDoesNotReplaceTheFirstKeptCopy) {
    fs::create_directories(file.parent_path());
    WriteBytes(file, "first garbage");
    SettingsStore::Open(file).reset();
    WriteBytes(file, "second garbage");
    SettingsStore::Open(file).reset();

    std::vector<std::string> keptBytes;
    for (const fs::path& kept : KeptCopies(file)) {
        keptBytes.push_back(ReadBytes(kept));
    }
    std::sort(keptBytes.begin(), keptBytes.end());
    EXPECT_EQ(keptBytes, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(SettingsDatabaseTest, UncreatableFolderIsAStoreErrorNamingIt) {
    const fs::path regularFile = folder.Path() / "regular-file";
    WriteBytes(regularFile, "a file, not a folder");
    const fs::path settingsFolder = regularFile / "sub";
    try {
        SettingsStore::Open(settingsFolder / "settings.db");
        FAIL() << "no StoreError";
    } catch (const StoreError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create the settings folder " +
                                                 settingsFolder.string() + ": Not a directory");
    }
    EXPECT_EQ(ReadBytes(regularFile), "a file, not a folder");
}

}  // namespace
}  // namespace engine
