#include "SaveFileFixture.h"

#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PersistentDataPath.h"
#include "game/progress/CheckForSavedPlayerData.h"

namespace game::test {

SaveFileFixture::SaveFileFixture() {
    engine::SettingsStore::SetCurrent(store.get());
    engine::SetPersistentDataPath(folder.Path());
}

SaveFileFixture::~SaveFileFixture() {
    engine::SetPersistentDataPath({});
}

void SaveFileFixture::StartGame() {
    engine::Engine engine;
    engine::GameObject::Create("CheckForSavedPlayerData")->AddComponent<CheckForSavedPlayerData>();
    engine.RunFrame(1.0f / 60.0f);
}

void SaveFileFixture::PutFile(const std::filesystem::path& path,
                              const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> SaveFileFixture::FileBytes(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace game::test
