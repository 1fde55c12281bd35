#pragma once
// The bindings the ride reads are the program's; a test that changes them puts the defaults
// back when it ends, so no later test rides with them.

#include "game/controls/ControlBindings.h"

namespace game::controls {

struct BindingsGuard {
    BindingsGuard() { ActiveBindings() = ControlBindings::Defaults(); }
    ~BindingsGuard() { ActiveBindings() = ControlBindings::Defaults(); }
};

}  // namespace game::controls
