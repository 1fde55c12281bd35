#pragma once
// What a script asks of the widget on a named scene object. The input layer knows no
// widgets: the widget toolkit installs a hook that carries these out.

#include <functional>
#include <string_view>

namespace engine {

enum class WidgetAction { PressBegin, PressEnd, Click };

enum class WidgetActionResult {
    Done,  ///< the widget took it (a widget that is not interactable ignores it, as it would a tap)
    NoObject,  ///< no active scene object has that name
    NoWidget,  ///< the object has nothing that reacts to presses or clicks
};

using WidgetHook = std::function<WidgetActionResult(std::string_view object, WidgetAction action)>;

}  // namespace engine
