#pragma once
// A data folder of its own and an in-memory settings store; each StartGame() is one start of
// the program with the save-file object, run up to its first frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/store/TempFolder.h"

namespace game::test {

class SaveFileFixture : public testing::Test {
  protected:
    SaveFileFixture();
    ~SaveFileFixture() override;

    void StartGame();

    void PutFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) const;

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
    engine::test::TempFolder folder;
    const std::filesystem::path saveFile = folder.Path() / "PlayerSaves.dat";
    const std::filesystem::path temporaryFile = folder.Path() / "PlayerSaves.dat.tmp";
    engine::LogCapture log;
};

}  // namespace game::test
