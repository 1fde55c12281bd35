#include "ControlsPanelScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/ui/ScriptHook.h"
#include "engine/ui/UiRoot.h"
#include "game/content/controls/ControlsPanel.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlSettings.h"
#include "game/controls/ControlsPage.h"

namespace game::content {

ControlsPanelScene::ControlsPanelScene() {
    engine::SettingsStore::SetCurrent(store.get());
    controls::ActiveBindings() = controls::ControlBindings::Defaults();
    auto owned = std::make_unique<engine::PlatformInput>(controls::LoadControls());
    input = owned.get();
    engine->SetInput(std::move(owned));
    engine::GameObject* root = engine::GameObject::Create("Ui");
    page = BuildControlsPanel(root->transform());
    // The root's pass comes after the page's components in a frame, so the page's keys are
    // taken before the keyboard's focus moves or presses anything: the harder order for it.
    root->AddComponent<engine::ui::UiRoot>();
    page->Open();
    RunFrames(1);
}

ControlsPanelScene::~ControlsPanelScene() {
    engine.reset();
    controls::ActiveBindings() = controls::ControlBindings::Defaults();
    engine::SettingsStore::SetCurrent(nullptr);
}

void ControlsPanelScene::Play(const std::string& lines) {
    const engine::InputScript script = engine::InputScript::Parse(lines);
    engine::ui::InstallScriptHook(input->PlayScript(script));
}

std::string ControlsPanelScene::Key(const std::string& name, double after) {
    const std::string t = std::to_string(engine::Time::unscaledTime() + after);
    return "{\"t\": " + t + ", \"key\": \"" + name + "\", \"down\": true}\n{\"t\": " + t +
           ", \"key\": \"" + name + "\", \"down\": false}\n";
}

std::string ControlsPanelScene::Click(const std::string& object, double after) {
    return "{\"t\": " + std::to_string(engine::Time::unscaledTime() + after) + ", \"click\": \"" +
           object + "\"}\n";
}

}  // namespace game::content
