#include "tests/support/HeadlessGame.h"

#include "engine/audio/AudioEngine.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/PhysicsWorld.h"

namespace testsupport {

HeadlessGame::HeadlessGame(const HeadlessSystems& systems) {
    engine::SettingsStore::SetCurrent(store.get());
    if (systems.input) {
        auto platformInput = std::make_unique<engine::PlatformInput>();
        input = platformInput.get();
        engine.SetInput(std::move(platformInput));
    }
    if (systems.physics) engine.SetPhysics(std::make_unique<engine::PhysicsWorld>());
    if (systems.audio) audio = &engine::AudioEngine::Install(engine, true, systems.audioOutPath);
}

HeadlessGame::CurrentStoreReset::~CurrentStoreReset() {
    engine::SettingsStore::SetCurrent(nullptr);
}

}  // namespace testsupport
