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
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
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
