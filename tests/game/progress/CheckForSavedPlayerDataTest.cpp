// The save file: created whole on the first start with the exact bytes of the first-start
// record, merged into the store key by key on every later start, and never merged, changed
// or replaced when it cannot be read.
#include "game/progress/CheckForSavedPlayerData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "SaveFileFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/serial/ClassLayout.h"
#include "engine/serial/NrbfWriter.h"
#include "game/core/SettingsKeys.h"
#include "tests/engine/serial/ByteRuns.h"

namespace game {
namespace {

using engine::serial::test::Concat;
using engine::serial::test::Text;
namespace fs = std::filesystem;
using Record = CheckForSavedPlayerData::PlayerData;
using Entries = std::vector<engine::SettingsStore::Entry>;

/// The first start's file, laid out by hand from the format's records.
const std::vector<std::uint8_t> kFirstStartFile = Concat({
    // Serialization header: root object 1, no headers, version 1.0.
    {0x00, 0x01, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x01, 0, 0, 0, 0x00, 0, 0, 0},
    // Binary library 2 and its name.
    {0x0c, 0x02, 0, 0, 0, 0x3f},
    Text("Tiltride, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
    // Class with members and types: object 1, the nested class, eight members.
    {0x05, 0x01, 0, 0, 0, 0x22},
    Text("CheckForSavedPlayerData+PlayerData"),
    {0x08, 0, 0, 0},
    {0x10},
    Text("savannaBestScore"),
    {0x0f},
    Text("desertBestScore"),
    {0x0e},
    Text("miamiBestScore"),
    {0x09},
    Text("meatTotal"),
    {0x0a},
    Text("wingsTotal"),
    {0x0a},
    Text("crownTotal"),
    {0x10},
    Text("isDesertUnlocked"),
    {0x0f},
    Text("isMiamiUnlocked"),
    {0, 0, 0, 0, 0, 0, 0, 0},  // all primitives
    {8, 8, 8, 8, 8, 8, 1, 1},  // six Int32, two Boolean
    {0x02, 0, 0, 0},           // library 2
    // The values: six zeros, desert true, Miami false.
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    {0x0b},  // message end
});

class CheckForSavedPlayerDataTest : public test::SaveFileFixture {
  protected:
    void PutRecord(const Record& record) { PutFile(saveFile, record.Serialize()); }
};

TEST_F(CheckForSavedPlayerDataTest, FirstStartWritesTheFirstStartRecordAndOpensOnlyTheDesert) {
    StartGame();
    EXPECT_EQ(FileBytes(saveFile), kFirstStartFile);
    EXPECT_FALSE(fs::exists(temporaryFile));
    EXPECT_EQ(store->All().size(), 1u) << "only the desert flag is written";
    EXPECT_EQ(keys::IsDesertUnlocked.Get(), 1);
    EXPECT_EQ(CheckForSavedPlayerData::root, folder.Path().string());
}

TEST_F(CheckForSavedPlayerDataTest, SecondStartWritesTheFilesZerosAndLeavesTheFile) {
    StartGame();
    const auto written = fs::last_write_time(saveFile);
    StartGame();
    for (const IntKey* key : {&keys::BestScore_Jungle, &keys::BestScore_Desert,
                              &keys::BestScore_Miami, &keys::TotalMeat, &keys::SavedWingsAttempts,
                              &keys::SavedCrownAttempts, &keys::IsMiamiUnlocked}) {
        EXPECT_TRUE(key->Exists()) << key->name();
        EXPECT_EQ(key->Get(), 0) << key->name();
    }
    EXPECT_EQ(keys::IsDesertUnlocked.Get(), 1);
    EXPECT_EQ(FileBytes(saveFile), kFirstStartFile);
    EXPECT_EQ(fs::last_write_time(saveFile), written) << "the file is only read";
}

TEST_F(CheckForSavedPlayerDataTest, MergesEachKeyByItsRule) {
    struct Case {
        const char* name;
        std::function<void(Record&)> file;
        const IntKey& key;
        std::optional<int> stored;  ///< none: the key is missing
        int expected;
    };
    const auto savanna500 = [](Record& r) { r.savannaBestScore = 500; };
    const auto meat9000 = [](Record& r) { r.meatTotal = 9000; };
    const auto miamiFalse = [](Record& r) { r.isMiamiUnlocked = false; };
    const Case cases[] = {
        {"a higher stored best score stays", savanna500, keys::BestScore_Jungle, 700, 700},
        {"a lower stored best score grows", savanna500, keys::BestScore_Jungle, 300, 500},
        {"a missing best score is filled", savanna500, keys::BestScore_Jungle, std::nullopt, 500},
        {"a negative file score beats a missing key", [](Record& r) { r.desertBestScore = -5; },
         keys::BestScore_Desert, std::nullopt, -5},
        {"the Miami score grows", [](Record& r) { r.miamiBestScore = 80; }, keys::BestScore_Miami,
         40, 80},
        {"a stored meat total is never changed", meat9000, keys::TotalMeat, 10, 10},
        {"a missing meat total is filled", meat9000, keys::TotalMeat, std::nullopt, 9000},
        {"stored wings stay", [](Record& r) { r.wingsTotal = 7; }, keys::SavedWingsAttempts, 0, 0},
        {"missing crowns are filled", [](Record& r) { r.crownTotal = 3; }, keys::SavedCrownAttempts,
         std::nullopt, 3},
        {"a false Miami flag leaves a stored 1", miamiFalse, keys::IsMiamiUnlocked, 1, 1},
        {"a false Miami flag writes a missing 0", miamiFalse, keys::IsMiamiUnlocked, std::nullopt,
         0},
        {"a true Miami flag raises a stored 0", [](Record& r) { r.isMiamiUnlocked = true; },
         keys::IsMiamiUnlocked, 0, 1},
        {"a false desert flag cannot close the desert",
         [](Record& r) { r.isDesertUnlocked = false; }, keys::IsDesertUnlocked, 0, 1},
    };
    for (const Case& c : cases) {
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        Record record;
        c.file(record);
        PutRecord(record);
        if (c.stored) c.key.Set(*c.stored);
        StartGame();
        EXPECT_EQ(c.key.Get(), c.expected) << c.name;
    }
}

TEST_F(CheckForSavedPlayerDataTest, AFileThatCannotBeReadChangesNoKeyAndStaysAsItIs) {
    const engine::serial::MemberLayout otherMembers[] = {
        {"savannaBestScore", engine::serial::PrimitiveType::Int32}};
    const engine::serial::MemberValue otherValues[] = {std::int32_t{900}};
    std::vector<std::uint8_t> wrongVersion = kFirstStartFile;
    wrongVersion[9] = 2;  // major version 2
    std::vector<std::uint8_t> oversizedLength = kFirstStartFile;
    const std::uint8_t hugeLength[] = {0xff, 0xff, 0xff, 0xff, 0x07};
    std::copy(std::begin(hugeLength), std::end(hugeLength), oversizedLength.begin() + 22);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"empty", {}, "at byte 0: the file ends where the serialization header"},
        {"truncated", {kFirstStartFile.begin(), kFirstStartFile.begin() + 150}, "the file ends"},
        {"foreign", Text("TotalMoney=99999999\n"), "at byte 0: expected the serialization header"},
        {"wrong version", wrongVersion, "at byte 9: the format version is 2.0"},
        {"wrong class",
         engine::serial::WriteObject({"CheckForSavedPlayerData+Cheats", otherMembers}, "Lib",
                                     otherValues),
         "not \"CheckForSavedPlayerData+PlayerData\""},
        {"oversized length", oversizedLength, "at byte 22: the file ends inside the library name"},
        {"unterminated",
         {kFirstStartFile.begin(), kFirstStartFile.end() - 1},
         "at byte 289: the file ends where the message end record should start"},
        {"larger than any save file", std::vector<std::uint8_t>(20000, 0), "larger than the"},
    };
    for (const Case& c : cases) {
        // A player with progress of their own, which the bad file must not touch.
        keys::IsDesertUnlocked.Set(1);
        keys::BestScore_Jungle.Set(10);
        keys::TotalMeat.Set(20);
        const Entries before = store->All();
        PutFile(saveFile, c.bytes);
        log.Clear();
        StartGame();
        EXPECT_EQ(store->All().size(), before.size()) << c.name;
        EXPECT_EQ(keys::BestScore_Jungle.Get(), 10) << c.name;
        EXPECT_EQ(keys::TotalMeat.Get(), 20) << c.name;
        EXPECT_EQ(FileBytes(saveFile), c.bytes) << c.name;
        const std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << c.name << ": " << errors[0];
        EXPECT_NE(errors[0].find("nothing is merged and the file is left as it is"),
                  std::string::npos)
            << c.name;
    }
}

TEST_F(CheckForSavedPlayerDataTest, AnInterruptedFirstStartIsFinishedByTheNext) {
    // The first start died after writing half the temporary file.
    PutFile(temporaryFile, {kFirstStartFile.begin(), kFirstStartFile.begin() + 100});
    StartGame();
    EXPECT_EQ(FileBytes(saveFile), kFirstStartFile);
    EXPECT_FALSE(fs::exists(temporaryFile));
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(CheckForSavedPlayerDataTest, ALeftoverTemporaryBesideTheFileIsRemovedAndTheFileRead) {
    Record record;
    record.meatTotal = 1234;
    PutRecord(record);
    PutFile(temporaryFile, {1, 2, 3});
    StartGame();
    EXPECT_FALSE(fs::exists(temporaryFile));
    EXPECT_EQ(FileBytes(saveFile), record.Serialize());
    EXPECT_EQ(keys::TotalMeat.Get(), 1234);
}

TEST_F(CheckForSavedPlayerDataTest, AFailedFirstWriteLeavesNoFileAndTheNextStartWritesIt) {
    fs::create_directories(temporaryFile / "blocked");  // the temporary file cannot be made
    StartGame();
    EXPECT_FALSE(fs::exists(saveFile));
    ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(engine::LogLevel::Error)[0].find("could not be created"),
              std::string::npos);
    EXPECT_EQ(keys::IsDesertUnlocked.Get(), 1);

    fs::remove_all(temporaryFile);
    StartGame();
    EXPECT_EQ(FileBytes(saveFile), kFirstStartFile);
}

TEST_F(CheckForSavedPlayerDataTest, WithoutADataFolderNothingIsWrittenAtTheTopOfTheDisk) {
    engine::SetPersistentDataPath({});
    StartGame();
    EXPECT_FALSE(fs::exists("/PlayerSaves.dat"));
    EXPECT_EQ(keys::IsDesertUnlocked.Get(), 1);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

TEST_F(CheckForSavedPlayerDataTest, TheObjectSurvivesSceneChanges) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("CheckForSavedPlayerData");
    object->AddComponent<CheckForSavedPlayerData>();
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(&object->scene(), &engine.persistentScene());
}

}  // namespace
}  // namespace game
