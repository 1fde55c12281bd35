#pragma once
// Lets an input script's press and click lines reach widgets: the object is looked up by
// name among the active objects, and its handlers get the same events a tap would give
// (a click is a press, its release and the click). A widget that is not interactable
// ignores them, as it would a tap, and that is logged as a warning.

namespace engine {
class InputScriptPlayer;
}

namespace engine::ui {

void InstallScriptHook(InputScriptPlayer& player);

}  // namespace engine::ui
