#pragma once
// The engine as a test drives it: headless, with an in-memory settings store made the
// current one for the test's life, and the systems the test asks for: the platform input
// (held keys, the tilt, scripts), the physics world and the audio engine on its null device
// (which keeps what played, so tests can see it). Scene fixtures build on it.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"

namespace engine {
class AudioEngine;
class PlatformInput;
}  // namespace engine

namespace testsupport {

struct HeadlessSystems {
    bool input = true;
    bool physics = true;
    bool audio = true;
    std::string audioOutPath{};  ///< where the mix goes as a WAV file; empty keeps it in the mixer
};

class HeadlessGame {
  public:
    explicit HeadlessGame(const HeadlessSystems& systems = {});
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

  private:
    /// Declared first, so it goes last: the store stays the current one until the engine and
    /// its scenes are gone, and no later test finds it dangling.
    struct CurrentStoreReset {
        ~CurrentStoreReset();
    } currentStoreReset_;

  public:
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
    engine::Engine engine;
    engine::PlatformInput* input = nullptr;  ///< when asked for
    engine::AudioEngine* audio = nullptr;    ///< when asked for
};

}  // namespace testsupport
