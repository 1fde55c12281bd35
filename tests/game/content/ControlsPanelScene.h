#pragma once
// The Controls page open in a scene of its own, as the settings page would show it: the
// platform input with a script hook (keys and clicks by object name), an in-memory store and
// a UiRoot over the whole canvas. The bindings go back to their defaults when it ends.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/PlatformInput.h"
#include "engine/store/SettingsStore.h"

namespace game::controls {
class ControlsPage;
}

namespace game::content {

class ControlsPanelScene {
  public:
    ControlsPanelScene();
    ~ControlsPanelScene();
    ControlsPanelScene(const ControlsPanelScene&) = delete;
    ControlsPanelScene& operator=(const ControlsPanelScene&) = delete;

    /// Script lines from the next frame on, e.g. Key("Space") or Click("Binding_Horn_2").
    void Play(const std::string& lines);
    static std::string Key(const std::string& name, double after = 0.0);
    static std::string Click(const std::string& object, double after = 0.0);
    void RunFrames(int frames) { engine->RunFrames(frames); }

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    engine::PlatformInput* input = nullptr;
    controls::ControlsPage* page = nullptr;
};

}  // namespace game::content
