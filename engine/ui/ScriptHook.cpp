#include "engine/ui/ScriptHook.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
namespace {
WidgetActionResult Perform(std::string_view name, WidgetAction action) {
    GameObject* object = GameObject::Find(name);
    if (!object)
        return WidgetActionResult::NoObject;
    if (!PointerEvents::HasHandlers(*object))
        return WidgetActionResult::NoWidget;
    if (action != WidgetAction::PressEnd && !PointerEvents::Interactable(*object)) {
        Log::Warning("ui: scripted input on \"" + std::string(name) +
                     "\" ignored: it is not interactable");
        return WidgetActionResult::Done;
    }
    switch (action) {
        case WidgetAction::PressBegin:
            PointerEvents::Press(*object, true);
            break;
        case WidgetAction::PressEnd:
            PointerEvents::Press(*object, false);
            break;
        case WidgetAction::Click:
            PointerEvents::Press(*object, true);
            PointerEvents::Press(*object, false);
            PointerEvents::Click(*object);
            break;
    }
    return WidgetActionResult::Done;
}
}  // namespace

void InstallScriptHook(InputScriptPlayer& player) {
    player.SetWidgetHook(Perform);
}

}  // namespace engine::ui
